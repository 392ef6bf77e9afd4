/*
 * Checks that work in the window is neither lost nor overwritten without a word, whether the
 * person closes, replaces or exports it or the disk, a download or the engine fails. The tests
 * drive the window with keys, drops and actions. The answers to its dialogs are queued beforehand,
 * in the order in which the dialogs will ask. Afterwards the messages are taken and compared, and
 * the cut-outs, the marks on the photo or the files on disk show what survived.
 */
#include "WindowTest.h"

#include "compose/items/CutoutItem.h"
#include "document/FileHandler.h"
#include "document/SavedCutoutState.h"
#include "fixtures/FullDisk.h"
#include "fixtures/LoopbackServer.h"
#include "fixtures/WaitUntil.h"
#include "model/commands/KestrixThread.h"
#include "picture/NamedImage.h"
#include "ui/canvas/ZoZoomWidget.h"

#include <QMimeData>

namespace {

class KeepingWork : public WindowTest {
protected:
    void dropUrls(const QList<QUrl>& urls) const
    {
        QMimeData data;
        data.setUrls(urls);
        drop(data);
    }

    QSize shownSize() const { return canvas().view().pictureSize(); }
};

/// Finishes as a command does whose engine call has faulted.
class FaultingCommand : public KestrixCommand {
public:
    FaultingCommand()
        : KestrixCommand(ZoModel::instance(), "Faulting...", {})
    {}

    void execute() override {}
    // The fault comes from finished and not from execute, so it is raised in the step that follows
    // the command's own work.
    void finished() override { throw Error{5, "Library Fault"}; }
};

TEST_F(KeepingWork, AnUntouchedPhotoIsReplacedAndClosedWithoutAQuestion)
{
    open(photo());
    // Only a file is queued and no button, since replacing an untouched photo must not raise a
    // question.
    dialogs.chooseFile(photoFile("next.png", {300, 200}));
    press(QKeySequence("Ctrl+O"));
    settle();
    EXPECT_EQ(shownSize(), QSize(300, 200));
    EXPECT_TRUE(window().close());
}

TEST_F(KeepingWork, ClosingAsksAboutAStrokeThatIsStillQueuedAndSavesIt)
{
    open(photo());
    // There is no settle after the stroke, so closing has to cope with commands that are still
    // waiting.
    floodTheGround();
    dialogs.press(QMessageBox::Cancel);
    EXPECT_FALSE(window().close());
    expectMessage("You have made modifications");
    // Although closing was cancelled, the stroke has been carried out and its cut-out already
    // stands in the composition.
    EXPECT_EQ(placedCutouts().size(), 1);

    // Backing out of the file dialog is no licence to lose the work.
    dialogs.press(QMessageBox::Save);
    EXPECT_FALSE(window().close());
    expectMessage("You have made modifications");

    // The answers are used in turn: first the button, then the file for the dialog that the button
    // brings up.
    dialogs.press(QMessageBox::Save).chooseFile(scratchPath("out.png"));
    EXPECT_TRUE(window().close());
    expectMessage("You have made modifications");
    EXPECT_EQ(QImage(scratchPath("out.png")).pixelColor(200, 150), Disc);
}

TEST_F(KeepingWork, ClosingThePhotoKeepsItOnCancelAndLetsItGoOnDiscard)
{
    open(photo());
    eraseAt(Centre);
    // Cancel has to come first, because it keeps the photo open for the second round, which
    // discards it.
    for (const auto answer : {QMessageBox::Cancel, QMessageBox::Discard}) {
        dialogs.press(answer);
        press(QKeySequence("Ctrl+W"));
        expectMessage("You have made modifications");
        EXPECT_EQ(canvas().hasPicture(), answer == QMessageBox::Cancel);
    }
    EXPECT_TRUE(placedCutouts().isEmpty());
    EXPECT_TRUE(window().findChild<QWidget*>("Welcome")->isVisible());
}

TEST_F(KeepingWork, NewCompositionAsksFirstAndTakesASavedCutoutAlong)
{
    placeTheDisc();
    const QList<CutoutItem*> before = placedCutouts();
    open(photo());
    eraseAt(Centre);

    // Two questions come up, one about the composition and one about the photo being edited.
    // Agreeing to the first and cancelling the second must leave both as they were.
    dialogs.press(QMessageBox::Ok).press(QMessageBox::Cancel);
    press(QKeySequence("Ctrl+N"));
    EXPECT_EQ(dialogs.takeMessages().size(), 2);
    EXPECT_EQ(placedCutouts(), before);
    EXPECT_TRUE(model().hasImage());

    dialogs.press(QMessageBox::Ok).press(QMessageBox::Save);
    press(QKeySequence("Ctrl+N"));
    EXPECT_EQ(dialogs.takeMessages().size(), 2);
    ASSERT_EQ(placedCutouts().size(), 1);
    // Erasing the centre leaves the ground up to the edges, so a pixmap of the photo's full size
    // shows that this is the cut-out just saved and not the earlier disc.
    EXPECT_EQ(placedCutouts().first()->pixmap().size(), PhotoSize);
}

TEST_F(KeepingWork, DropsOnEitherTabOpenTheLargestPictureOnce)
{
    int opened = 0;
    // Declared after the counter it guards, so it goes first and ends the connection while the
    // counter still exists.
    const QObject watching;
    QObject::connect(&model(), &ZoModel::sessionHasBegun, &watching, [&opened] { ++opened; });

    LoopbackServer server;
    // The small picture is at hand at once and the large one must be fetched. Opening whichever
    // comes first would show the wrong size or begin two sessions.
    dropUrls({QUrl::fromLocalFile(photoFile("small.png", {50, 40})),
              server.serve("/large.png", "image/png", contentOf(photoFile("large.png")))});
    ASSERT_TRUE(waitUntil([this] { return canvas().hasPicture(); }));
    settle();
    EXPECT_EQ(shownSize(), PhotoSize);
    EXPECT_EQ(opened, 1);

    // From here the drop lands on the composition's tab, and the window has to go back to the
    // cut-out's tab by itself.
    clickTab(1);
    QMimeData data;
    data.setImageData(photo({300, 200}));
    drop(data);
    ASSERT_TRUE(waitUntil([&opened] { return opened == 2; }));
    EXPECT_EQ(shownSize(), QSize(300, 200));
    EXPECT_EQ(tab(), ViewTab::Cutout);
}

TEST_F(KeepingWork, AQuestionCanStillBeAnsweredAfterAPhotoHasArrivedBehindIt)
{
    placeTheDisc();
    open(photo());
    dialogs.answer<QMessageBox>([](QMessageBox& box) {
        // Runs while the question is open. The check for lost work is skipped so that the new
        // photo doesn't raise a second question.
        FileHandler::instance()->loadImage(NamedImage(photo({300, 200})),
                                           FileHandler::LoseWorkCheck::Skip);
        // The arriving photo can disable the box for a while; the question is answered only once
        // its button works again.
        EXPECT_TRUE(waitUntil([&box] { return box.button(QMessageBox::Cancel)->isEnabled(); }));
        box.reject();
    });
    press(QKeySequence("Ctrl+N"));
    expectMessage("Starting a new composition");
    settle();
    EXPECT_EQ(shownSize(), QSize(300, 200));
    EXPECT_EQ(placedCutouts().size(), 1);
}

TEST_F(KeepingWork, UnreadableFilesAndFailedDownloadsWarnAndLeaveTheWorkOpen)
{
    open(photo());
    eraseAt(Centre);
    const QString broken = writeFile(scratchPath("broken.png"), "not a picture");

    dialogs.chooseFile(broken).press(QMessageBox::Discard);
    actions().addCutout->trigger();
    EXPECT_TRUE(dialogs.takeMessages().last().contains("could not open"));

    LoopbackServer server;
    for (const QUrl& url :
         {QUrl::fromLocalFile(broken), server.serve("/gone.png", "text/html", "", "404 Gone")}) {
        dropUrls({url});
        QStringList messages;
        // Taking the messages also removes them, so each attempt adds its share to the list and
        // none is lost between two polls.
        ASSERT_TRUE(waitUntil([&] { return !(messages += dialogs.takeMessages()).isEmpty(); }));
        EXPECT_EQ(messages, QStringList("Image could not be opened"));
    }
    settle();
    EXPECT_EQ(statusAt(Centre), KxStatusDelete);
}

TEST_F(KeepingWork, AFullDiskOrAnUnwritableFolderDuringFinishWarnsAndLosesNothing)
{
    placeTheDisc();
    CutoutItem* disc = placedCutouts().first();
    press(QKeySequence("Ctrl+E"));
    settle();
    eraseAt(Centre);
    // Kept as the yardstick: a finish that fails must leave these bytes alone, and the one that
    // succeeds must change them.
    const QByteArray stored = contentOf(disc->savedState()->fileName());
    {
        // The disk is full only within this scope, so the next failure comes from the folder
        // alone.
        const FullDisk disk;
        press(QKeySequence("Ctrl+Return"));
        expectMessage("could not store");
    }
    const QByteArray temporaryFolder = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/proc"); // Unwritable even for the superuser.
    press(QKeySequence("Ctrl+Return"));
    expectMessage("could not store");
    // Restored before the last finish, which needs a writable folder again.
    qputenv("TMPDIR", temporaryFolder);

    EXPECT_EQ(contentOf(disc->savedState()->fileName()), stored);
    EXPECT_EQ(tab(), ViewTab::Cutout);
    EXPECT_EQ(statusAt(Centre), KxStatusDelete);

    press(QKeySequence("Ctrl+Return"));
    // The same item is still there, so finishing again updates the cut-out in place and adds no
    // second one.
    EXPECT_EQ(placedCutouts(), QList({disc}));
    EXPECT_NE(contentOf(disc->savedState()->fileName()), stored);
}

TEST_F(KeepingWork, AFailedExportWarnsLeavesTheOldFileAndKeepsTheWindowOpen)
{
    placeTheDisc();
    const QString path = scratchPath("out.png");
    dialogs.chooseFile(path);
    press(QKeySequence("Ctrl+S"));
    const QByteArray exported = contentOf(path);
    // Adds an unsaved change after the export; without it closing would have nothing to ask about.
    click(actions().addText);

    const FullDisk disk;
    dialogs.press(QMessageBox::Save);
    EXPECT_FALSE(window().close());
    EXPECT_TRUE(dialogs.takeMessages().last().contains("out.png"));
    EXPECT_EQ(contentOf(path), exported);
}

TEST_F(KeepingWork, APhotoCannotBeExportedOverEvenOnceItsCutoutIsFinished)
{
    const QString file = photoFile("photo.png");
    const QByteArray before = contentOf(file);
    dialogs.chooseFile(file);
    press(QKeySequence("Ctrl+O"));
    settle();
    floodTheGround();

    // The name is given without its suffix. It must be completed to photo.png before it is
    // compared with the original, or the check would miss the match.
    dialogs.chooseFile(scratchPath("photo"), "PNG").press(QMessageBox::Yes);
    press(QKeySequence("Ctrl+S"));

    EXPECT_THAT(dialogs.takeMessages(),
                testing::Contains("You can not save the generated file over the original file"));
    EXPECT_EQ(contentOf(file), before);
}

TEST_F(KeepingWork, ADeadEngineIsAnnouncedOnceAndTheCompositionCanStillBeExported)
{
    placeTheDisc();
    open(photo());
    eraseAt(Centre);
    submitCommand(std::make_unique<FaultingCommand>());
    settle();
    // One more stroke after the fault gives a second announcement the chance to appear.
    eraseAt(OnGround);
    settle();
    expectMessage("Library Fault");
    EXPECT_FALSE(actions().finish->isEnabled());

    // Saving from here on cannot rely on the engine; the disc placed earlier must reach the file
    // without it.
    dialogs.press(QMessageBox::Save).chooseFile(scratchPath("out.png"));
    EXPECT_TRUE(window().close());
    expectMessage("You have made modifications");
    EXPECT_EQ(QImage(scratchPath("out.png")).pixelColor(200, 150), Disc);
}

TEST_F(KeepingWork, AFortyEightMegapixelPhotoOpensByNameAndByDrop)
{
    const QString file = photoFile("huge.jpg", {8000, 6000});
    dialogs.chooseFile(file);
    press(QKeySequence("Ctrl+O"));
    ASSERT_TRUE(waitUntil([this] { return canvas().hasPicture(); }));
    // The first picture to show is a reduced one: 8000 by 6000 divided by 6.25 both ways. There is
    // no settle before this, since the size may change later.
    EXPECT_EQ(shownSize(), QSize(1280, 960));

    dropUrls({QUrl::fromLocalFile(file)});
    ASSERT_TRUE(waitUntil([this] { return shownSize() == QSize(8000, 6000); }));
    // JPEG is lossy, so the colour may be off by a few steps.
    EXPECT_NEAR(screenColourAt({7000, 5000}).green(), Ground.green(), 4);
}

} // namespace
