/*
 * Checks what can only be seen from outside a process: exit codes, error output, an installed
 * copy, and how the C library's heap grows. Most tests start a program through runWithoutDisplay
 * or QProcess::execute and look at how it ended. The exception test dies in a child process of its
 * own, while the heap test runs its threads inside the test program.
 */
#include "app/ExitCodes.h"
#include "app/Heap.h"
#include "fixtures/Files.h"
#include "fixtures/SharedMemory.h"

#include <QProcess>
#include <QSemaphore>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <malloc.h>

#include <thread>

namespace {

struct Ending {
    int code;
    QByteArray errors;
};

// Drops the variables that lead to a display, so the outcome is the same on a desktop and on a
// build machine. The wait has no time limit: a program that does not end holds up the test. A
// crash fails the check here, whatever exit code is then returned.
Ending runWithoutDisplay(const QString& program, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardError()};
}

TEST(Process, AnUnknownOptionPrintsTheUsage)
{
    const Ending ending = runWithoutDisplay(SNAPQUILT_PROGRAM, {"--frobnicate"});
    EXPECT_EQ(ending.code, 2);
    EXPECT_TRUE(ending.errors.startsWith("Usage: snapquilt"));
}

TEST(Process, ABadHandOverEndsWithOneLineBeforeAnyWindow)
{
    // Two by two pixels of four 8-bit channels are 16 bytes, so the memory cut short by one byte
    // is just too small.
    const QByteArray pixels(2 * 2 * 4, 0);
    const SharedMemory whole(pixels);
    const SharedMemory cutShort(pixels.chopped(1));
    // Large enough, but the program could not write its result through it.
    const int readOnly = open(qPrintable(writeFile(scratchPath("result"), pixels)), O_RDONLY);
    const int closed = 999;

    // The result comes first in each pair, then the picture. One of the two is bad each time.
    const std::pair<int, int> descriptors[] = {{closed, whole.descriptor()},
                                               {whole.descriptor(), closed},
                                               {cutShort.descriptor(), whole.descriptor()},
                                               {whole.descriptor(), cutShort.descriptor()},
                                               {readOnly, whole.descriptor()},
                                               {-1, whole.descriptor()}};
    for (const auto& [result, picture] : descriptors) {
        const Ending ending = runWithoutDisplay(
            SNAPQUILT_PROGRAM,
            QString("--gp %1 %2 2 2 8 little name").arg(result).arg(picture).split(' '));
        EXPECT_EQ(ending.code, 1) << ending.errors.constData();
        EXPECT_EQ(ending.errors.count('\n'), 1) << ending.errors.constData();
    }
}

TEST(Process, AnUncaughtExceptionOnAnyThreadHasItsExitCode)
{
    // This style starts the test program afresh for each death test instead of only forking it,
    // which suits a statement that starts threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exception leaves the thread's function, where nothing can catch it, so the process ends
    // inside join(). The handler is installed in the child process only.
    const auto dieOf = [](const auto& exception) {
        exitOnUncaughtExceptions();
        std::thread([&exception] { throw exception; }).join();
    };
    EXPECT_EXIT(dieOf(std::bad_alloc()), testing::ExitedWithCode(11), "out of memory");
    EXPECT_EXIT(dieOf(std::logic_error("why")), testing::ExitedWithCode(12), "why");
}

TEST(Process, WhatOneThreadHasFreedServesTheNext)
{
    constexpr int PlaneSize = 16 << 20;
    constexpr int ThreadCount = 6;
    shareOneHeapBetweenThreads();
    // Once so large a block has come back, the next ones are taken from a heap.
    QByteArray(PlaneSize + 1, 0).clear();

    const std::size_t before = mallinfo2().arena;
    QSemaphore freed;
    QSemaphore mayEnd;
    std::vector<std::jthread> threads;
    // The threads take turns: each has freed its block before the next starts. All stay alive
    // until mayEnd is released, because a thread that ended could pass its heap on to the next and
    // hide the growth.
    for (int i = 0; i < ThreadCount; ++i) {
        threads.emplace_back([&] {
            QByteArray(PlaneSize, 0).clear();
            freed.release();
            mayEnd.acquire();
        });
        freed.acquire();
    }
    // Six threads that each kept a block would add 96 MiB, and the limit is 48 MiB. The check must
    // not return early, since the threads still wait for mayEnd and are joined when the vector
    // goes.
    EXPECT_LT(mallinfo2().arena, before + 3 * PlaneSize);
    mayEnd.release(ThreadCount);
}

TEST(Process, TheRunScriptSaysWhenThereIsNoDisplay)
{
    const Ending ending = runWithoutDisplay(SNAPQUILT_SOURCE_DIR "/scripts/run", {});
    EXPECT_EQ(ending.code, 1);
    EXPECT_TRUE(ending.errors.contains("needs a display"));
}

TEST(Process, InstallsWithItsIconAndAValidDesktopEntry)
{
    const QDir prefix(scratchPath("prefix"));
    // The checks below need the installed files, so a failed installation ends the test.
    ASSERT_EQ(
        QProcess::execute("cmake", {"--install", SNAPQUILT_BUILD_DIR, "--prefix", prefix.path()}),
        0);
    EXPECT_EQ(QProcess::execute(prefix.filePath("bin/snapquilt"), {"--help"}), 0);
    EXPECT_TRUE(prefix.exists("share/icons/hicolor/scalable/apps/snapquilt.svg"));
    // QProcess::execute gives -2 for a program it cannot start, so this also fails where the
    // validator is not installed.
    EXPECT_EQ(QProcess::execute("desktop-file-validate",
                                {prefix.filePath("share/applications/snapquilt.desktop")}),
              0);
}

} // namespace
