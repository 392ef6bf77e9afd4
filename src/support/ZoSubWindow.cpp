/*
 * Shows a dock window only while its toggle action is both checked and enabled. Checked holds the
 * user's wish and enabled says whether the current tab admits the window, so changing tabs hides
 * it without forgetting the wish. Toggling, closing and tab changes all end in updateVisibility().
 */
#include "support/ZoSubWindow.h"

#include "support/ShortcutText.h"

#include <QAction>
#include <QCloseEvent>

namespace {

constexpr int SmallFontPixels = 11;

}

ZoSubWindow::ZoSubWindow(const QString& name, const QString& title, QWidget* shortcutWidget,
                         const QString& shortcut, QWidget* parent)
    : QDockWidget(title, parent)
    , m_toggleAction(new QAction(title.trimmed().isEmpty() ? name : title, this))
{
    // QMainWindow saves and restores docks by object name, so this should stay unique and
    // unchanged between runs.
    setObjectName("DockWidget: " + name);

    m_toggleAction->setCheckable(true);
    m_toggleAction->setChecked(true);
    // Connected after setChecked(), so that construction does not already show the window.
    connect(m_toggleAction, &QAction::toggled, this, &ZoSubWindow::updateVisibility);
    if (shortcutWidget && !shortcut.isEmpty()) {
        m_toggleAction->setShortcut(shortcut);
        m_toggleAction->setToolTip(withShortcut(m_toggleAction->text(), shortcut));
        shortcutWidget->addAction(m_toggleAction);
    }
}

void ZoSubWindow::setWidget(QWidget* content)
{
    // Setting the same content again must not delete it.
    if (content != widget())
        delete widget();
    QDockWidget::setWidget(content);

    // Under a style sheet, children do not inherit their parent's font.
    QFont small = font();
    small.setPixelSize(SmallFontPixels);
    setFont(small);
    // This reaches only the children that exist now; widgets added to the content later need the
    // font set separately.
    for (QWidget* child : findChildren<QWidget*>())
        child->setFont(small);
}

void ZoSubWindow::hideCloseButton()
{
    setFeatures(features() & ~DockWidgetClosable);
}

void ZoSubWindow::setDefaultGeometry(const QRect& geometry)
{
    if (appliesDefaultGeometry())
        setGeometry(geometry);
}

void ZoSubWindow::viewTabChangedSlot(ViewTab tab)
{
    // Disabling the action also silences its shortcut. It does not emit toggled, hence the
    // explicit update.
    m_toggleAction->setEnabled(viewTabs().testFlag(tab));
    updateVisibility();
}

void ZoSubWindow::closeEvent(QCloseEvent* event)
{
    QDockWidget::closeEvent(event);
    if (event->isAccepted())
        m_toggleAction->setChecked(false);
}

void ZoSubWindow::updateVisibility()
{
    setVisible(m_toggleAction->isEnabled() && m_toggleAction->isChecked());
}
