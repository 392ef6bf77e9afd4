// For a long run, or another one:
//   SNAPQUILT_ACTIONS=10000 SNAPQUILT_SEED=7 build/asan/bin/ui_tests --gtest_filter='Impatience.*'

#include "ImpatientPerson.h"
#include "WindowTest.h"

#include "compose/items/CutoutItem.h"
#include "fixtures/WaitUntil.h"
#include "model/commands/KestrixThread.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <malloc.h>

namespace {

// A variable that is set overrides the usual value even when it holds no number, because
// qEnvironmentVariableIntValue then returns 0. SNAPQUILT_ACTIONS=many would therefore run no
// actions at all.
int setting(const char* variable, int usual)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : usual;
}

/// Those that are open, since most file systems let them do without a name.
qsizetype temporaryFileCount()
{
    // Each entry is a link to what the descriptor has open. A file whose name is gone still reads
    // as a path in the temporary folder, so it counts. Files in subfolders, such as the person's
    // photos, don't.
    return std::ranges::count(
        QDir("/proc/self/fd").entryInfoList(QDir::Files), QDir::temp().canonicalPath(),
        [](const QFileInfo& descriptor) { return QFileInfo(descriptor.symLinkTarget()).path(); });
}

/// What holds between any two actions, whatever they were.
void expectSoundState(const WindowBench& bench, DialogAnswers& dialogs)
{
    static const QRegularExpression failure("could not|cannot|fault|not of the correct format",
                                            QRegularExpression::CaseInsensitiveOption);
    EXPECT_EQ(dialogs.takeMessages().filter(failure).join(" | ").toStdString(), "");
    // Each placed cut-out keeps one temporary file open, so this fails for a file left behind as
    // well as for one given up too early.
    EXPECT_EQ(temporaryFileCount(), WindowBench::placedCutouts().size());
    // A busy engine may rightly keep the window disabled or the cursor changed, so these two hold
    // only when it is idle.
    if (KestrixThread::instance()->isIdle()) {
        EXPECT_TRUE(bench.window().isEnabled());
        EXPECT_FALSE(QGuiApplication::overrideCursor());
    }
}

TEST(Impatience, RandomActionsNeitherCrashNorHangNorLeaveAnythingBehind)
{
    const QTemporaryDir photos;
    {
        // This scope destroys the person, the answers and the window, in that order, before the
        // files are counted below.
        const WindowBench bench;
        DialogAnswers dialogs;
        ImpatientPerson person(bench, dialogs, photos.path(), setting("SNAPQUILT_SEED", 1));
        for (int left = setting("SNAPQUILT_ACTIONS", 300); left > 0 && !HasFailure(); --left) {
            person.act();
            expectSoundState(bench, dialogs);
        }
        // The random answer to a closing question may be a refusal, so closing is tried until one
        // lets it through.
        EXPECT_TRUE(waitUntil([&bench] { return bench.window().close(); }));
    }
    EXPECT_EQ(temporaryFileCount(), 0);
    EXPECT_TRUE(QDir::temp().isEmpty(QDir::Files));
}

using Cancelling = WindowTest;

TEST_F(Cancelling, AtAnyMomentOfEditingAgainLosesNoneOfTheWork)
{
    placeTheDisc();
    const CutoutItem* disc = placedCutouts().first();
    const QImage placed = disc->pixmap().toImage();

    // The count of 1 only lets the first round begin; each round then counts afresh. If the round
    // for moment 2 starts 3 commands, moment 3 follows; if that also starts 3, the loop ends.
    for (int moment = 1, commands = 1; moment <= commands; ++moment) {
        settle();
        const QObject watching;
        commands = 0;
        QObject::connect(KestrixThread::instance(), &KestrixThread::commandStarted, &watching, [&] {
            if (++commands == moment)
                actions().cancel->trigger();
        });
        press(QKeySequence("Ctrl+E"));
        settle();
        // Otherwise the commands of the finish below would be counted, and perhaps cancelled, too.
        KestrixThread::instance()->disconnect(&watching);

        press(QKeySequence("Ctrl+Return"));
        ASSERT_EQ(tab(), ViewTab::Compose);
        EXPECT_EQ(disc->pixmap().toImage(), placed) << "at command " << moment;
    }
}

using Endurance = WindowTest;

TEST_F(Endurance, PhotosThatAreDoneWithGiveTheirMemoryBack)
{
    const auto bytesInUseAfter = [this](int photoCount) {
        for (int i = 0; i < photoCount; ++i) {
            placeTheDisc();
            press(QKeySequence("Ctrl+E"));
            settle();
            eraseAt(Centre);
            press(QKeySequence("Ctrl+Return"));
            settle();
            press(QKeySequence::Delete);
            EXPECT_TRUE(placedCutouts().isEmpty());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const struct mallinfo2 heap = mallinfo2();
        // Large blocks such as images are mapped separately and appear only in hblkhd, so both
        // figures are needed.
        return qint64(heap.uordblks) + qint64(heap.hblkhd);
    };
    if (bytesInUseAfter(0) == 0)
        GTEST_SKIP() << "a sanitizer has replaced the allocator";

    // Caches fill at first. After that, not even a photo's smallest plane may stay.
    const qint64 warm = bytesInUseAfter(5);
    // The allowance is half a byte per pixel for each of the 20 photos, so one retained plane of a
    // byte per pixel would exceed it.
    EXPECT_LT(bytesInUseAfter(20) - warm, 20 * PhotoSize.width() * PhotoSize.height() / 2);
}

} // namespace
