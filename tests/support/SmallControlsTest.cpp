/*
 * Checks three small controls by clicking and toggling them. The slider's end buttons step the
 * value until the owner listens for the request; the action swaps icon and tool tip with its
 * state; the dock window hides and returns as view tabs change, unless it was closed.
 */
#include "support/Slider.h"
#include "support/ZoSubWindow.h"
#include "support/ZoTogglingAction.h"

#include <QLabel>
#include <QMainWindow>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QIcon plainIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(colour);
    return pixmap;
}

// Claims a single tab, so that moving to Cutout has to hide it.
class ComposeOnlyWindow : public ZoSubWindow {
public:
    explicit ComposeOnlyWindow(QMainWindow& window)
        : ZoSubWindow("Details", "Details", &window, "F7", &window)
    {
        setWidget(new QLabel("content"));
        window.addDockWidget(Qt::RightDockWidgetArea, this);
    }

    bool appliesDefaultGeometry() const override { return false; }
    ViewTabs viewTabs() const override { return ViewTab::Compose; }
};

TEST(Slider, EndButtonsStepItUnlessTheOwnerListens)
{
    Slider slider(Qt::Horizontal);
    slider.slider()->setRange(0, 5);
    slider.slider()->setSingleStep(3);
    // Icons are set twice to show that the second call adds no buttons: two are found, not four.
    slider.setNudgeIcons({}, {}, true);
    slider.setNudgeIcons(plainIcon(Qt::red), plainIcon(Qt::blue), true);
    slider.setToolTips("zoom", "out", "in");
    const auto ends = slider.findChildren<QToolButton*>();
    ASSERT_EQ(ends.size(), 2);
    QToolButton* down = ends[0];
    QToolButton* up = ends[1];
    EXPECT_EQ(up->toolTip(), "in");

    // Two steps of 3 would reach 6, so the value stops at the maximum of 5.
    up->click();
    up->click();
    EXPECT_EQ(slider.slider()->value(), 5);

    int requests = 0;
    QObject::connect(&slider, &Slider::requestNudgeUp, [&] { ++requests; });
    // Down has no listener and steps from 5 to 2; up now has one, so it asks and leaves the value
    // at 2.
    down->click();
    up->click();
    EXPECT_EQ(slider.slider()->value(), 2);
    EXPECT_EQ(requests, 1);
}

TEST(ZoTogglingAction, IconAndToolTipFollowTheState)
{
    const QIcon on = plainIcon(Qt::green);
    const QIcon off = plainIcon(Qt::red);
    ZoTogglingAction action(on, off, "Smooth", "is on", "is off", {}, nullptr);

    for (const bool checked : {false, true, false}) {
        action.setChecked(checked);
        EXPECT_EQ(action.toolTip(), checked ? "is on" : "is off");
        EXPECT_EQ(action.icon().cacheKey(), (checked ? on : off).cacheKey());
        EXPECT_EQ(action.text(), "Smooth");
    }
}

TEST(ZoSubWindow, ShowsOnItsOwnTabsUntilTheUserClosesIt)
{
    QMainWindow window;
    ComposeOnlyWindow details(window);
    window.show();
    EXPECT_EQ(details.toggleAction()->toolTip(), "Details (F7)");

    details.viewTabChangedSlot(ViewTab::Cutout);
    EXPECT_FALSE(details.isVisible());
    EXPECT_FALSE(details.toggleAction()->isEnabled());
    details.viewTabChangedSlot(ViewTab::Compose);
    EXPECT_TRUE(details.isVisible());

    // Closing the window outlasts the change of tabs, and the action is what brings it back.
    details.close();
    details.viewTabChangedSlot(ViewTab::Cutout);
    details.viewTabChangedSlot(ViewTab::Compose);
    EXPECT_FALSE(details.isVisible());
    details.toggleAction()->trigger();
    EXPECT_TRUE(details.isVisible());
}

} // namespace
