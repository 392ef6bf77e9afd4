/*
 * Drives the opening, dropping, saving and exporting of pictures through one handler, with a
 * scripted person behind its dialogs and a window that records what it is asked to commit or
 * export. Opening and Exporting are two names for the same fixture, so they differ only in how the
 * tests are grouped. Answers are queued before the slot that raises the dialog, and messages are
 * taken afterwards, so the order of lines within a test matters. Clearing window.agrees makes the
 * window refuse, and it stays that way until it is set again.
 */
#include "DocumentBench.h"
#include "document/ImageIntake.h"
#include "document/MaskingExports.h"
#include "support/RunMode.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

const QString OverOriginal = "You can not save the generated file over the original file";

/// Whether the drop was accepted.
bool drop(const QMimeData& data)
{
    QDropEvent event({}, Qt::CopyAction, &data, Qt::LeftButton, {});
    receiveDroppedImages(&event);
    return event.isAccepted();
}

bool dropFile(const QString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    return drop(data);
}

QString lastImageDir()
{
    return QSettings().value("FileHandling/LastImageDir").toString();
}

using Opening = DocumentBench;
using Exporting = DocumentBench;

TEST_F(Opening, RecentFilesAreFiveCanonicalPathsNewestFirst)
{
    const QSignalSpy changes(&handler, &FileHandler::recentFilesChanged);
    // The first six leave 6 5 4 3 2, with 1 pushed off the end. The second 6 changes nothing, and
    // the second 4 moves to the front, giving 4 6 5 3 2. The link below then counts as 2 and
    // yields the expected list.
    for (const char* name : {"1", "2", "3", "4", "5", "6", "6", "4"})
        ASSERT_TRUE(handler.loadImage(photo(name)));
    QFile::link(photo("2"), scratchPath("link"));
    handler.loadImage(scratchPath("link"));

    const QStringList expected{photo("2"), photo("4"), photo("6"), photo("5"), photo("3")};
    EXPECT_EQ(handler.recentFiles(), expected);
    // Nine loads make eight signals, because loading 6 while it is already in front leaves the
    // list as it was.
    EXPECT_EQ(changes.size(), 8);
    // A new history object knows only what was stored, so equality shows that the list was
    // persisted.
    EXPECT_EQ(FileHistory().recentFiles(), expected) << "after a restart";
    EXPECT_EQ(lastImageDir(), QDir::tempPath());
}

TEST_F(Opening, TheWorkStaysWhenThePersonDeclinesOrTheFileIsUnreadable)
{
    person.chooseFile(photo("first.png"));
    handler.fileOpenSlot();
    ASSERT_EQ(openName(), scratchPath("first.png"));

    handler.fileOpenSlot(); // The dialog is dismissed.
    // The suffix promises a picture but the content cannot be decoded. This accounts for the
    // single message, so dismissing the dialog above was silent.
    handler.loadFile(writeFile(scratchPath("notes.png"), "not a picture"));
    EXPECT_EQ(person.takeMessages().size(), 1);
    handler.cutoutDiscardSlot(); // The question is dismissed.
    // From here the window refuses to give up its work, which must stop both ways of loading and
    // the closing too.
    window.agrees = false;
    handler.loadFile(photo("second.png"));
    handler.loadImage(NamedImage(discOnPlainGround()));
    handler.fileCloseSlot();
    EXPECT_EQ(openName(), scratchPath("first.png"));

    // The window still does not agree, so it is the pressed button alone that lets the work go.
    person.press(QMessageBox::Discard);
    handler.cutoutDiscardSlot();
    EXPECT_FALSE(model.hasImage());
}

TEST_F(Opening, ANewCutoutFirstMovesTheCurrentOneOntoTheComposition)
{
    handler.cutoutRecentSlot(photo("a.png"));
    // One slot uses both answers: the question about the open cut-out comes first, then the file
    // dialog.
    person.press(QMessageBox::Ok).chooseFile(photo("b.png"));
    handler.cutoutNewSlot();
    EXPECT_THAT(window.committed, ElementsAre(photo("a.png")));
    EXPECT_EQ(openName(), photo("b.png"));

    person.press(QMessageBox::Cancel);
    handler.cutoutRecentSlot(photo("c.png"));
    // Agreeing is not enough when the file is gone. The count of commits below stays at one, so
    // the open cut-out is not moved for a picture that cannot follow it.
    person.press(QMessageBox::Ok);
    handler.cutoutRecentSlot(scratchPath("deleted since.png"));
    window.agrees = false; // The cut-out could not be stored.
    person.press(QMessageBox::Ok);
    handler.cutoutRecentSlot(photo("c.png"));
    EXPECT_EQ(window.committed.size(), 1);
    EXPECT_EQ(openName(), photo("b.png"));
}

TEST_F(Opening, ADropOpensAtFullSizeAndLeavesTheHistoryAlone)
{
    // The large picture is saved under a relative name, so the working directory has to be the
    // scratch one. The bare name that a drop leaves as the open name also leads to a real file
    // there, and still the history must stay empty.
    QDir::setCurrent(QDir::tempPath());
    QImage large(8000, 6000, QImage::Format_RGB32);
    large.fill(Qt::gray);
    large.save("large.jpg");

    EXPECT_FALSE(drop(QMimeData()));
    EXPECT_TRUE(dropFile(scratchPath("large.jpg")));
    EXPECT_EQ(openName(), "large.jpg");
    // All 8000 by 6000 pixels must reach the model, so nothing may scale the picture down on its
    // way in.
    EXPECT_EQ(model.imageRect(), large.rect());
    EXPECT_TRUE(handler.recentFiles().isEmpty());
    EXPECT_EQ(lastImageDir(), "");
}

TEST_F(Opening, AHostedSessionOpensNothingAndLosesNothing)
{
    setRunMode(RunMode::SharedMemoryHost);
    // This route still opens pictures in a hosted session, while those tried below must do
    // nothing.
    ASSERT_TRUE(handler.openImages(std::make_shared<VdSourceImage>(photo("host")),
                                   std::make_shared<VdSourceImage>(photo("host"))));
    const QSignalSpy changes(&model, &ZoModel::tellImageChanged);
    // Opening may go on causing changes for a while. Counting before they have settled would blame
    // a late one on the refused calls.
    bench.waitUntilIdle();
    const auto changesBefore = changes.size();

    const QString other = photo("other.png");
    handler.fileOpenSlot();
    handler.cutoutNewSlot();
    handler.cutoutRecentSlot(other);
    handler.loadFile(other);
    EXPECT_FALSE(handler.loadImage(other));
    EXPECT_FALSE(handler.loadImage(NamedImage(discOnPlainGround())));
    EXPECT_FALSE(dropFile(other));
    receiveImageUrl(other);

    EXPECT_EQ(changes.size(), changesBefore);
    // The refusals are silent as well: no file dialog, question or warning appears.
    EXPECT_EQ(person.dialogCount(), 0);
}

TEST_F(Opening, AGrabbedScreenOpensAsAPictureWithoutAName)
{
    handler.screenGrabSlot(); // There is no window to hide.
    // An empty pixmap is a grab without a result and must not open an empty picture.
    handler.grabbedPixmapSlot({});
    EXPECT_FALSE(model.hasImage());
    handler.grabbedPixmapSlot(QPixmap::fromImage(discOnPlainGround()));
    EXPECT_EQ(model.imageRect(), discOnPlainGround().rect());
}

TEST_F(Exporting, TheSuffixOrElseTheFilterDecidesTheType)
{
    // A typed suffix comes first, then the filter, then the current type. Row b has neither suffix
    // nor filter, and its current type Pdf gives way to PNG. Row d keeps the capitals as typed.
    // Row e keeps a suffix that matches none of the announced types, so the file is saved under
    // that name and no change of type is signalled.
    const struct {
        ExportFileType current;
        QString typed;
        QString filter;
        QString saved;
        QList<QVariantList> announced;
    } cases[] = {
        {ExportFileType::Jpeg, "a", "", "a.jpg", {{0}}},
        {ExportFileType::Pdf, "b", "", "b.png", {{1}}},
        {ExportFileType::Jpeg, "c", "PNG", "c.png", {{1}}},
        {ExportFileType::Jpeg, "d.PNG", "", "d.PNG", {{1}}},
        {ExportFileType::Jpeg, "e.bmp", "", "e.bmp", {}},
    };
    for (const auto& [current, typed, filter, saved, announced] : cases) {
        // Made anew for each row, so that it holds only the signals of that row.
        const QSignalSpy types(&handler, &FileHandler::exportFileTypeChanged);
        window.fileType = current;
        person.chooseFile(scratchPath(typed), filter);
        ASSERT_TRUE(handler.fileSaveAsSlot());
        EXPECT_EQ(window.exported.last(), saved);
        EXPECT_EQ(types, announced) << qPrintable(typed);
    }
}

TEST_F(Exporting, TheNameIsRememberedOnlyOnSuccessAndUntilANewComposition)
{
    handler.loadImage(photo("photo.png"));
    bench.waitUntilIdle();
    bench.eraseGround();
    const int changes = handler.changesSinceImageSaved();
    EXPECT_GT(changes, 0);

    // A failed save must leave the count of changes alone and must not keep the name. Otherwise
    // the next save would go to fails.pdf again instead of asking and getting 1.png.
    person.chooseFile(scratchPath("fails.pdf"));
    EXPECT_FALSE(handler.fileSaveSlot());
    EXPECT_THAT(person.takeMessages(),
                ElementsAre("Sorry - could not save file " + scratchPath("fails.pdf")
                            + "\n\nIt cannot be done."));
    EXPECT_EQ(handler.changesSinceImageSaved(), changes);

    person.chooseFile(scratchPath("1.png"));
    EXPECT_TRUE(handler.fileSaveSlot());
    EXPECT_EQ(handler.changesSinceImageSaved(), 0);

    // Two ways of not starting a composition follow: the window refuses, then the person cancels
    // the question about a modified one. Neither may forget the name, so the next save writes
    // 1.png again with no file chosen.
    window.agrees = false;
    handler.compositionNewSlot();
    window.agrees = window.compositionModified = true;
    person.press(QMessageBox::Cancel);
    handler.compositionNewSlot();
    EXPECT_EQ(window.compositionsStarted, 0);
    EXPECT_TRUE(handler.fileSaveSlot());

    // Now the composition really starts and the name is dropped, so the save has to ask and gets
    // 2.png.
    person.press(QMessageBox::Ok).chooseFile(scratchPath("2.png"));
    handler.compositionNewSlot();
    EXPECT_TRUE(handler.fileSaveSlot());

    // An unmodified composition needs no question, so only a file is queued.
    window.compositionModified = false;
    person.chooseFile(scratchPath("3.png"));
    handler.compositionNewSlot();
    EXPECT_TRUE(handler.fileSaveSlot());
    EXPECT_THAT(window.exported, ElementsAre("1.png", "1.png", "2.png", "3.png"));
}

TEST_F(Exporting, AnAppendedSuffixNeverReplacesAFileUnasked)
{
    const QString existing = writeFile(scratchPath("picture.jpg"), "precious");
    // The person typed "picture", while the file to be written is picture.jpg. A check of the
    // typed name alone would miss the existing file, so the question must come after the suffix is
    // added.
    person.chooseFile(scratchPath("picture")).press(QMessageBox::No);
    EXPECT_FALSE(handler.fileSaveAsSlot());
    EXPECT_EQ(contentOf(existing), "precious");

    person.chooseFile(scratchPath("picture")).press(QMessageBox::Yes);
    EXPECT_TRUE(handler.fileSaveAsSlot());
}

TEST_F(Exporting, TheOriginalFileIsRefusedUnderAnyName)
{
    const QString original = photo("original.png");
    QFile::link(original, scratchPath("link.png"));
    // A dropped picture has only a bare open name, yet its file must be recognised as the original
    // just like one loaded by path.
    for (const bool dropped : {false, true}) {
        ASSERT_TRUE(dropped ? dropFile(original) : handler.loadImage(original));
        // "link" becomes link.png, which leads to the original. Saying yes to overwriting does not
        // lift the ban, and the refusal is the second message, after that question.
        person.chooseFile(scratchPath("link"), "PNG").press(QMessageBox::Yes);
        EXPECT_FALSE(handler.fileSaveAsSlot());
        EXPECT_EQ(person.takeMessages().value(1), OverOriginal);
    }

    person.chooseFile(scratchPath("export.png"));
    ASSERT_TRUE(handler.fileSaveSlot());
    // The remembered export name now belongs to the open picture. Saving without a dialog must
    // notice this, or it would overwrite the picture being worked on.
    handler.loadImage(scratchPath("export.png"));
    EXPECT_FALSE(handler.fileSaveSlot()) << "the last export has become the original";
    EXPECT_THAT(person.takeMessages(), ElementsAre(OverOriginal));
    EXPECT_THAT(window.exported, ElementsAre("export.png"));
}

TEST_F(Exporting, TheTrimapAndTheCutoutAreSavedBesideTheOriginal)
{
    handler.loadImage(photo("photo.png"));
    bench.waitUntilIdle();
    MaskingExports::saveTrimapSlot();
    EXPECT_EQ(QImage(scratchPath("photo_trimap.png")).rect(), model.imageRect());

    QImage cutout(80, 40, QImage::Format_ARGB32);
    cutout.fill(Qt::transparent);
    cutout.setPixelColor(1, 1, Qt::red);
    // Accepts the dialog as it comes up, so the checks below describe its default settings.
    person.answer<QDialog>([](QDialog& dialog) { dialog.accept(); });
    MaskingExports::exportCutout(cutout, openName());
    const QImage saved(scratchPath("photoCutout.png"));
    EXPECT_EQ(saved.pixelColor(1, 1), Qt::red);
    // Clear pixels are saved over an opaque pattern whose colour changes between x = 39 and x =
    // 40, while the red pixel covers it.
    EXPECT_EQ(saved.pixelColor(39, 0), Qt::white);
    EXPECT_EQ(saved.pixelColor(40, 0), Qt::darkGray);
}

} // namespace
