/*
 * Swaps an action's icon and tool tip each time its checked state changes.
 */
#include "support/ZoTogglingAction.h"

#include <utility>

ZoTogglingAction::ZoTogglingAction(QIcon onIcon, QIcon offIcon, const QString& text,
                                   QString onToolTip, QString offToolTip,
                                   const QKeySequence& shortcut, QObject* parent)
    : ZoAction(onIcon, text, parent, onToolTip, shortcut)
    , m_onIcon(std::move(onIcon))
    , m_offIcon(std::move(offIcon))
    , m_onToolTip(std::move(onToolTip))
    , m_offToolTip(std::move(offToolTip))
{
    setCheckable(true);
    // The base was given the appearance for the checked state, and toggled reports only changes,
    // so the unchecked start has to be applied by hand.
    synchAppearance(isChecked());
    connect(this, &QAction::toggled, this, &ZoTogglingAction::synchAppearance);
}

void ZoTogglingAction::synchAppearance(bool checked)
{
    setToolTip(checked ? m_onToolTip : m_offToolTip);
    setIcon(checked ? m_onIcon : m_offIcon);
}
