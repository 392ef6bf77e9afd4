/*
 * Checks which entries the palette shows on each view tab and which of them it triggers by itself.
 * Entries are registered once with the tabs they belong to, and a change of view then rebuilds the
 * visible row, which contents() flattens into one string for comparison.
 */
#include "tools/palette/ToolBarPalette.h"

#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

/// Separators as "|", labels in brackets.
std::string contents(const ToolBarPalette& palette)
{
    QStringList items;
    for (QAction* action : palette.actions()) {
        // The palette shows ordinary actions through tool buttons, so the cast yields null for
        // them and only label widgets end up in brackets.
        if (const auto* label = qobject_cast<QLabel*>(palette.widgetForAction(action)))
            items << '[' + label->text() + ']';
        else
            items << (action->isSeparator() ? "|" : action->text());
    }
    return items.join(' ').toStdString();
}

TEST(ToolBarPalette, ShowsEachTabsEntriesWithHeadingsOnTheCutoutTabOnly)
{
    QAction cut("cut");
    QAction both("both");
    QAction compose("compose");
    ToolBarPalette palette;
    palette.viewChanged(ViewTab::Cutout);
    palette.addPaletteAction(&cut, ViewTab::Cutout, "First");
    palette.addPaletteAction(&compose, ViewTab::Compose);
    palette.addPaletteAction(&both, AllViewTabs, "Second", true);
    palette.addPaletteWidget(new QLabel("widget"), ViewTab::Cutout);

    const std::string cutoutTab = "[First] cut | [Second] | both [widget]";
    EXPECT_EQ(contents(palette), cutoutTab);
    // The entries were created without a parent, so this counts what the palette made for itself,
    // such as separators. A rebuild that left its old ones behind would raise the number.
    const auto actionCount = palette.findChildren<QAction*>().size();

    palette.viewChanged(ViewTab::Compose);
    EXPECT_EQ(contents(palette), "compose | both");
    palette.viewChanged(ViewTab::Cutout);
    palette.updateView();
    EXPECT_EQ(contents(palette), cutoutTab);
    EXPECT_EQ(palette.findChildren<QAction*>().size(), actionCount);
}

TEST(ToolBarPalette, TriggersTheFirstEnabledEntryThatStillExists)
{
    auto gone = std::make_unique<QAction>("gone");
    QAction disabled("disabled");
    QAction first("first");
    QAction second("second");
    disabled.setEnabled(false);
    ToolBarPalette palette;
    for (QAction* action : {gone.get(), &disabled, &first, &second})
        palette.addPaletteAction(action, ViewTab::Compose);
    EXPECT_EQ(contents(palette), "");

    // The entry dies while it is registered but not shown, so the palette must have dropped it
    // before the next rebuild.
    gone.reset();
    // The spy has to exist before the view changes, because the triggering happens during that
    // call.
    const QSignalSpy triggered(&palette, &QToolBar::actionTriggered);
    palette.viewChanged(ViewTab::Compose);

    EXPECT_EQ(contents(palette), "disabled first second");
    ASSERT_EQ(triggered.size(), 1);
    EXPECT_EQ(triggered[0][0].value<QAction*>(), &first);
}

} // namespace
