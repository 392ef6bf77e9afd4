/*
 * Adds the tool tip and shortcut, which QAction's own constructor does not take.
 */
#include "support/ZoAction.h"

ZoAction::ZoAction(const QIcon& icon, const QString& text, QObject* parent, const QString& toolTip,
                   const QKeySequence& shortcut)
    : QAction(icon, text, parent)
{
    setToolTip(toolTip);
    setShortcut(shortcut);
}
