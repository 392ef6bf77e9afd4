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

TEST(LogStream, DeletesOnlyLogsThatAreAWeekOld)
{
    QDir::temp().mkdir("Snapquilt");
    const auto logFrom = [](int daysAgo) {
        const QDate day = QDate::currentDate().addDays(-daysAgo);
        return writeFile(
            scratchPath("Snapquilt/" + day.toString(Qt::ISODate) + "_12-00-00.000.log"), {});
    };
    const QString old = logFrom(7);
    const QString young = logFrom(5);
    const QString stranger = writeFile(scratchPath("Snapquilt/0.log"), {});

    const LogStream log;
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_TRUE(QFile::exists(young));
    EXPECT_TRUE(QFile::exists(stranger));
}

TEST(LogStream, DoesNotFollowALinkInPlaceOfItsFolder)
{
    QDir::temp().mkdir("elsewhere");
    ASSERT_TRUE(QFile::link(scratchPath("elsewhere"), scratchPath("Snapquilt")));

    const LogStream log;
    EXPECT_TRUE(log.fileName().startsWith(scratchPath("Snapquilt-")));
    EXPECT_TRUE(QDir(scratchPath("elsewhere")).isEmpty());
}

} // namespace
