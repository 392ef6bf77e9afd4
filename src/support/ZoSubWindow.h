#pragma once

#include "support/ViewTab.h"

#include <QDockWidget>

/// A small tool window that belongs to some of the view tabs and steps aside on the others. The
/// main window docks it or lets it float, and reports every change of tab to viewTabChangedSlot().
class ZoSubWindow : public QDockWidget {
    Q_OBJECT

public:
    /// With a shortcut widget and a shortcut, that key toggles the window from inside the widget's
    /// window.
    ZoSubWindow(const QString& name, const QString& title, QWidget* shortcutWidget,
                const QString& shortcut, QWidget* parent);

    /// Takes over the content, gives it the sub-windows' small font and deletes the previous one.
    void setWidget(QWidget* content);
    void hideCloseButton();
    /// Where the window first floats, if it is one that applies a default geometry.
    void setDefaultGeometry(const QRect& geometry);

    /// Checked while the user wants the window, also on tabs where it is not shown.
    QAction* toggleAction() const { return m_toggleAction; }

    virtual bool appliesDefaultGeometry() const = 0;
    /// The tabs on which the window may be shown.
    virtual ViewTabs viewTabs() const { return AllViewTabs; }

public slots:
    void viewTabChangedSlot(ViewTab tab);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void updateVisibility();

    QAction* m_toggleAction;
};
