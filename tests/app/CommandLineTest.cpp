/*
 * Splits whole command lines into arguments, hands them to parseCommandLine, and checks the mode,
 * path, address or host values that come back, or the type of exception thrown.
 */
#include "app/CommandLine.h"

#include "app/HostMemory.h"
#include "fixtures/Files.h"

#include <gtest/gtest.h>

namespace {

// Skipping empty parts makes an empty line mean no arguments at all, rather than one empty
// argument.
CommandLine parse(const QString& line)
{
    return parseCommandLine(line.split(' ', Qt::SkipEmptyParts));
}

TEST(CommandLine, TellsAPathFromAnAddress)
{
    QDir::setCurrent(QDir::tempPath());
    EXPECT_EQ(parse("photo.jpg").path, QDir::current().filePath("photo.jpg"));
    EXPECT_EQ(parse("trip:day1.jpg").path, QDir::current().filePath("trip:day1.jpg"));
    EXPECT_EQ(parse("http://host/a.png").address, "http://host/a.png");
    EXPECT_EQ(parse("file:///a.png").address, "file:///a.png");
    EXPECT_TRUE(parse("").path.isEmpty());
}

TEST(CommandLine, ReadsTheHostedModes)
{
    const CommandLine line = parse("--gp 5 6 640 480 16 big -style");
    EXPECT_EQ(line.mode, RunMode::SharedMemoryHost);
    // An absent hand-over becomes a default one, so the checks below fail instead of reading an
    // empty optional.
    const HostHandOver handOver = line.handOver.value_or(HostHandOver{});
    EXPECT_EQ(handOver.resultDescriptor, 5);
    EXPECT_EQ(handOver.pictureDescriptor, 6);
    EXPECT_EQ(handOver.size, QSize(640, 480));
    // 16 bits are 2 bytes a channel, and four channels make 8 bytes a pixel.
    EXPECT_EQ(handOver.bytesPerPicture(), 640U * 480 * 8);
    EXPECT_EQ(handOver.byteOrder, std::endian::big);
    EXPECT_EQ(handOver.name, "-style");

    EXPECT_EQ(parse("--xmlgp anything").mode, RunMode::XmlHost);
    EXPECT_TRUE(parse("--xmlgp anything").path.isEmpty());
}

TEST(CommandLine, RefusesWhatMakesNoSense)
{
    // The last of these lacks only the name after its byte order.
    for (const char* line : {"--frobnicate", "a.jpg b.jpg", "--xmlgp", "--gp 5 6 1 1 8 little"})
        EXPECT_THROW(parse(line), UsageError) << line;

    // Each row spoils one value of an otherwise complete hand-over.
    for (const QString values :
         {"-1 6 1 1 8 big", "5 x 1 1 8 big", "5 6 0 1 8 big", "5 6 1 2x 8 big",
          "5 6 2147483647 1 8 big", "5 6 1 1 12 big", "5 6 1 1 8 middle"})
        EXPECT_THROW(parse("--gp " + values + " name"), HostError) << qPrintable(values);
}

} // namespace
