/*
 * Checks where the log goes, who may read it and which old logs are deleted when a LogStream is
 * made. While the object lives, the static writeLine() and Qt's own warnings both land in its
 * file.
 */
#include "support/LogStream.h"

#include "fixtures/Files.h"

#include <QDateTime>
#include <gmock/gmock.h>

namespace {

TEST(LogStream, TakesLinesAndWarningsIntoAPrivateFolder)
{
    const LogStream log;
    LogStream::writeLine("first");
    qWarning("second");

    EXPECT_THAT(contentOf(log.fileName()).toStdString(),
                testing::MatchesRegex(R"(..:..:..\.... first
..:..:..\.... second
)"));
    const QFileInfo folder(QFileInfo(log.fileName()).path());
    EXPECT_EQ(folder.filePath(), scratchPath("Snapquilt"));
    EXPECT_FALSE(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther));
}

TEST(LogStream, DeletesOnlyLogsThatAreSevenTimes24HoursOld)
{
    QDir::temp().mkdir("Snapquilt");
    constexpr qint64 Week = 7 * 24 * 60 * 60;
    const QDateTime now = QDateTime::currentDateTime();
    // The file is written now and merely named after the older time, so its age has to be read
    // from the name.
    const auto logFrom = [&now](qint64 secondsAgo) {
        const QString name = now.addSecs(-secondsAgo).toString("yyyy-MM-dd_hh-mm-ss.zzz");
        return writeFile(scratchPath("Snapquilt/" + name + ".log"), {});
    };
    const QString old = logFrom(Week + 60);
    // Seven calendar days before, nearly always.
    const QString young = logFrom(Week - 60);
    // This name holds no time, so the file is kept.
    const QString stranger = writeFile(scratchPath("Snapquilt/0.log"), {});

    const LogStream log;
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_TRUE(QFile::exists(young));
    EXPECT_TRUE(QFile::exists(stranger));
}

TEST(LogStream, DoesNotFollowALinkInPlaceOfItsFolder)
{
    QDir::temp().mkdir("elsewhere");
    // The log goes to a folder with a longer name rather than into the link's target.
    ASSERT_TRUE(QFile::link(scratchPath("elsewhere"), scratchPath("Snapquilt")));

    const LogStream log;
    EXPECT_TRUE(log.fileName().startsWith(scratchPath("Snapquilt-")));
    EXPECT_TRUE(QDir(scratchPath("elsewhere")).isEmpty());
}

} // namespace
