#pragma once

#include "support/ViewTab.h"

#include <QStackedWidget>

class QTabBar;
class VdWorkspace;

/// The middle of the window: one page for each view tab, beginning with the cut-out tab's
/// workspace.
class ImageView : public QStackedWidget {
    Q_OBJECT

public:
    explicit ImageView(QWidget* parent = nullptr);

    /// Takes over the page.
    void addViewTab(ViewTab tab, QWidget* page, const QString& label);

    /// Not laid out here: the window gives it a place in its tool bar.
    QTabBar* tabBar() const { return m_tabBar; }
    VdWorkspace* workspace() const { return m_workspace; }

    ViewTab currentViewTab() const;
    bool isCurrentTabIn(ViewTabs tabs) const { return tabs.testFlag(currentViewTab()); }
    /// Does nothing for a tab that has not been added.
    void showViewTab(ViewTab tab);

public slots:
    void zoomTo100PercentSlot();
    void fitImageOnScreenSlot();

signals:
    void viewTabChanged(ViewTab tab);

private:
    void showPage(int index);

    QTabBar* m_tabBar;
    VdWorkspace* m_workspace;
    QList<ViewTab> m_tabs;
};
