/*
 * Gives a tool button a shortcut through a separate action, which is attached to the main window
 * and enabled while the button is showing. Pages that use the same keys therefore do not compete
 * for them.
 */
#include "compose/panels/ItemPanelButton.h"

#include "support/ShortcutText.h"

#include <QAction>

namespace {

constexpr QSize IconSize(32, 32);

} // namespace

PanelButton::PanelButton(const QString& iconPath, const QString& text, const QKeySequence& shortcut)
    : m_shortcutAction(new QAction(this))
{
    setIcon(QIcon(iconPath));
    setIconSize(IconSize);
    setText(text);
    setToolTip(withShortcut(text, shortcut));

    m_shortcutAction->setShortcut(shortcut);
    m_shortcutAction->setEnabled(false);
    // Goes through click(), so a command bound to clicked() runs for key and mouse alike.
    connect(m_shortcutAction, &QAction::triggered, this, &QToolButton::click);
}

void PanelButton::showEvent(QShowEvent* event)
{
    QToolButton::showEvent(event);
    // Qt lets a window's shortcuts work in the tool windows that float above it.
    QWidget* owner = window()->parentWidget();
    (owner ? owner : window())->addAction(m_shortcutAction);
    // Adding the action again on a later show does no harm, as a widget holds an action once.
    m_shortcutAction->setEnabled(true);
}

void PanelButton::hideEvent(QHideEvent* event)
{
    m_shortcutAction->setEnabled(false);
    QToolButton::hideEvent(event);
}
