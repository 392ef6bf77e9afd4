/*
 * Checks the parts around the canvas: preferences and other settings, menus, the patch outline,
 * the pointer's shape, recent files and the navigator. The settings test closes one window, drops
 * the preferences object and builds a second window, so what it finds there must have been stored.
 * The other tests share a fixture that lists the enabled entries of a menu, and compare that list
 * or what is on screen before and after an action.
 */
#include "WindowTest.h"

#include "compose/GliskWidget.h"
#include "document/FileHandler.h"
#include "fixtures/TargetMaps.h"
#include "fixtures/WaitUntil.h"
#include "model/ModelEdits.h"
#include "support/AppPreferences.h"
#include "support/ZoColor.h"
#include "ui/NavigatorWindow.h"
#include "ui/PreferencesDialog.h"
#include "ui/canvas/BackgroundMenu.h"
#include "ui/canvas/NavigatorThumbnail.h"
#include "ui/canvas/ZoZoomWidget.h"

#include <QCheckBox>
#include <QMenuBar>

namespace {

ZoColor& deleteColour()
{
    // Looked up on each call, because the preferences object is destroyed in the middle of a test
    // and an earlier reference would then dangle.
    return *AppPreferences::instance()->colour(DisplayColour::DeleteMask);
}

void changePreferences(const WindowBench& bench, QDialog::DialogCode answer)
{
    DialogAnswers dialogs;
    dialogs.answer<PreferencesDialog>([answer](PreferencesDialog& dialog) {
        // Clicking flips each box, so an option that was off ends up on and the other way round.
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            box->click();
        // The colour changes at once, while the dialog is still open, so rejecting it has to bring
        // the old one back.
        deleteColour().setCurrent(Qt::magenta);
        dialog.done(answer);
    });
    bench.press(QKeySequence("Ctrl+,"));
}

TEST(Settings, SurviveARestartUnlessTheDialogWasCancelled)
{
    {
        const WindowBench bench;
        // The cancelled round comes first, while the defaults are still in place to compare with.
        changePreferences(bench, QDialog::Rejected);
        EXPECT_EQ(deleteColour().current(), Qt::red);
        EXPECT_FALSE(AppPreferences::instance()->persistOptions());

        changePreferences(bench, QDialog::Accepted);
        BrushingTool::setBrushSize(77);
        bench.window().findChild<NavigatorWindow*>()->toggleAction()->trigger();
        bench.window().findChild<BackgroundMenu*>()->actions().at(1)->trigger();
        ASSERT_TRUE(bench.window().close());
    }
    // The preferences outlive the window. Unless they are destroyed here, the second window would
    // read the values from memory and prove nothing about storage.
    AppPreferences::destroyInstance();

    const WindowBench bench;
    EXPECT_EQ(deleteColour().current(), Qt::magenta);
    EXPECT_TRUE(AppPreferences::instance()->persistOptions());
    EXPECT_FALSE(AppPreferences::instance()->useTabletPressure());
    EXPECT_EQ(BrushingTool::brushSize(), 77);
    EXPECT_TRUE(bench.window().findChild<NavigatorWindow*>()->isVisible());
    EXPECT_EQ(bench.canvas().backgroundBrush(), QBrush(Qt::white));
}

class WindowControls : public WindowTest {
protected:
    QStringList offered(const QString& menuTitle) const
    {
        QStringList texts;
        for (const QAction* menu : window().menuBar()->actions()) {
            for (const QAction* entry : menu->menu()->actions()) {
                // The icon text comes without the mnemonic's ampersand and the trailing dots, so
                // titles can be compared as plain words.
                if (menu->iconText() == menuTitle && entry->isEnabled() && !entry->isSeparator())
                    texts.append(entry->iconText());
            }
        }
        return texts;
    }
};

TEST_F(WindowControls, TheEditMenuOffersOnlyWhatCanAct)
{
    const QStringList idle = {"Preferences"};
    EXPECT_EQ(offered("Edit"), idle);

    open(photo());
    eraseAt(Centre);
    settle();
    const QStringList marked = {
        "Undo",       "Revert", "Revert All", "Increase Brush Size", "Decrease Brush Size",
        "Preferences"};
    EXPECT_EQ(offered("Edit"), marked);

    clickTab(1);
    EXPECT_EQ(offered("Edit"), idle);
    // Going back to the photo must bring back the tool that was in use, and not a default one.
    clickTab(0);
    EXPECT_EQ(ZoTool::current()->name(), "Erase");

    // With no patch this leaves the whole picture undecided.
    model().edits().clearMaskInActiveRegionSlot();
    settle();
    EXPECT_TRUE(offered("Edit").contains("Clean"));
    EXPECT_TRUE(offered("Edit").contains("Auto-Fill"));
}

TEST_F(WindowControls, AProjectsPatchIsOutlinedAndOfferedUntilRevertAllRemovesIt)
{
    const auto outlineShows = [this] {
        // The patch spans 20 to 60 across and 20 to 50 down, so its left edge is crossed here at
        // mid-height. Steps of a tenth keep a thin line from slipping between two samples.
        for (double x = 19; x < 21; x += 0.1) {
            if (screenColourAt({x, 35}) != Ground)
                return true;
        }
        return false;
    };
    open(photo());
    ASSERT_TRUE(reloadWith(&model(), {rectPatch({20, 20, 40, 30})}));
    settle();
    press(Qt::Key_E);
    EXPECT_TRUE(outlineShows());
    EXPECT_TRUE(offered("Edit").contains("Patch"));

    actions().revertAll->trigger();
    settle();
    EXPECT_FALSE(outlineShows());
    EXPECT_FALSE(offered("Edit").contains("Patch"));
}

TEST_F(WindowControls, OnlyTheCanvasHidesThePointerBehindTheBrush)
{
    clickTab(1);
    open(photo());
    // Returns to the first tab at the end, to show that the pointer is hidden again and not only
    // at first.
    for (const int index : {0, 1, 0}) {
        clickTab(index);
        const QWidget* page = index == 0 ? &canvas() : window().composeView()->viewport();
        EXPECT_EQ(page->cursor().shape(), index == 0 ? Qt::BlankCursor : Qt::ArrowCursor);
    }
}

TEST_F(WindowControls, ARecentFileOpensFromItsMenuEntry)
{
    EXPECT_FALSE(offered("File").contains("Recent Files"));
    FileHandler::instance()->loadImage(photoFile("cats & dogs.png", {300, 200}));
    // A second photo is opened so that the wanted entry is not simply the latest one.
    FileHandler::instance()->loadImage(photoFile("later.png"));
    settle();
    press(QKeySequence("Ctrl+W"));
    EXPECT_TRUE(offered("File").contains("Recent Files"));

    const auto entries = window().menuBar()->findChildren<QAction*>();
    // A single ampersand in a menu marks a shortcut letter, so the one in the file's name has to
    // appear doubled.
    const auto entry = std::ranges::find(entries, "cats && dogs.png", &QAction::text);
    ASSERT_NE(entry, entries.end());
    (*entry)->trigger();
    EXPECT_TRUE(waitUntil([this] { return canvas().view().pictureSize() == QSize(300, 200); }));
}

TEST_F(WindowControls, TheNavigatorBringsThePlaceThatIsClickedIntoView)
{
    open(photo());
    window().findChild<NavigatorWindow*>()->toggleAction()->trigger();
    canvas().setZoom(16);
    // Starts from the corner. At 16 times the size the centre is then far from the middle of the
    // view, so only the click can bring it there.
    canvas().scrollTo({});

    click(window().findChild<NavigatorThumbnail*>());
    EXPECT_LT(QLineF(canvas().view().visibleArea().center(), Centre).length(), 2);
}

} // namespace
