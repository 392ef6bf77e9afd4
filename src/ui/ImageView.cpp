/*
 * Keeps the tab bar, the page stack and m_tabs in step by index, so that one index means the same
 * view tab in all three. A click or showViewTab() changes the bar, whose currentChanged leads to
 * showPage(), which turns the page, moves the focus and then announces the tab.
 */
#include "ui/ImageView.h"

#include "ui/canvas/VdWorkspace.h"
#include "ui/canvas/ZoZoomWidget.h"

#include <QTabBar>

ImageView::ImageView(QWidget* parent)
    : QStackedWidget(parent)
    , m_tabBar(new QTabBar(this))
    , m_workspace(new VdWorkspace)
{
    m_tabBar->setDrawBase(false);
    m_tabBar->setUsesScrollButtons(false);
    m_tabBar->setFocusPolicy(Qt::TabFocus);
    addViewTab(ViewTab::Cutout, m_workspace, tr("1. Delete Background"));
    // QTabBar makes its first tab current and signals that, so connecting after addViewTab() keeps
    // the constructor from announcing a tab.
    connect(m_tabBar, &QTabBar::currentChanged, this, &ImageView::showPage);
    connect(this, &ImageView::viewTabChanged, m_workspace->canvas(),
            &ZoZoomWidget::toolChangedSlot);
}

void ImageView::addViewTab(ViewTab tab, QWidget* page, const QString& label)
{
    m_tabs.append(tab);
    addWidget(page);
    m_tabBar->addTab(label);
}

ViewTab ImageView::currentViewTab() const
{
    return m_tabs.value(currentIndex(), ViewTab::Cutout);
}

void ImageView::showViewTab(ViewTab tab)
{
    // An unknown tab gives -1, an index that QTabBar ignores.
    m_tabBar->setCurrentIndex(static_cast<int>(m_tabs.indexOf(tab)));
}

void ImageView::zoomTo100PercentSlot()
{
    m_workspace->canvas()->setZoom(1);
}

void ImageView::fitImageOnScreenSlot()
{
    m_workspace->canvas()->fitPicture();
}

void ImageView::showPage(int index)
{
    setCurrentIndex(index);
    currentWidget()->setFocus();
    emit viewTabChanged(currentViewTab());
}
