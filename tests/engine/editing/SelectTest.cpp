#include "StatusArt.h"
#include "engine/editing/SetStatus.h"
#include "fixtures/EngineSession.h"

#include <gtest/gtest.h>

TEST(Select, ABrushChangesOnlyWhatItsMasksAllow)
{
    const struct {
        std::uint8_t toStatus, fromMask;
        std::string after;
        int undoGroups;
    } cases[] = {
        {KxStatusKeep, KxStatusUndecided, " KKDBFfPpx", 1},
        {KxStatusDelete, AnyClass, " DDDDFfPpx", 1},
        {KxStatusKeep, KxStatusUndecided | KxStatusProtected, " KKDBFfPPx", 1},
        {KxStatusUndecided, KxStatusKeep, " ..DBffPpx", 1},
        {KxStatusUndecided, KxStatusForcedEdge, " .KDBK.Ppx", 0},
        {KxStatusUndecided, KxStatusProtected, " .KDBFfK. ", 0},
        {KxStatusKeep, KxStatusKeep, " .KDBFfPpx", 0},
    };
    for (const auto& [toStatus, fromMask, after, undoGroups] : cases) {
        ArtSession session({" .KDBFfPpx"});
        session.select({toStatus, fromMask, KxFloodNone, -1});
        EXPECT_EQ(session.art(), Art{after}) << +toStatus << " from " << +fromMask;
        EXPECT_EQ(session.undoHistory.undoGroups(), undoGroups) << after;
    }
}

TEST(Select, EachFloodSpreadsItsOwnWay)
{
    const Art classes = {"1123311-", "4222211-"};
    const Art regions = {"00011112", "33311112"};
    const Art brush = {"#       ", "    #  #"};
    const struct {
        int flood, level;
        Art after;
    } cases[] = {
        {KxFloodLabel, 0, {"DDD.....", ".DDDDK.."}},
        {KxFloodConnected, 0, {"DDD.....", ".DDDDK.."}},
        {KxFloodClass, 0, {"DDD..DD.", ".DDDDKD."}},
        {KxFloodConnected, -1, {"DDDDDDDD", "...DDKDD"}},
        {5, 0, {"........", ".....K.."}},
    };
    for (const auto& [flood, level, after] : cases) {
        ArtSession session({"........", ".....K.."});
        session.partitionLabels = planeOfDigits(classes);
        session.regionLabels = planeOfDigits(regions);
        session.partitionLevel = level;
        session.select({KxStatusDelete, KxStatusUndecided, flood, level}, brush);
        EXPECT_EQ(session.art(), after) << "flood " << flood << " at level " << level;
    }
}

TEST(Select, OnlyTheConnectedFloodPassesFromOneTouchedClassIntoAnother)
{
    for (const auto& [flood, after] :
         {std::pair{KxFloodLabel, "DD..."}, {KxFloodConnected, "DDD.."}}) {
        ArtSession session({"....."});
        session.partitionLabels = planeOfDigits({"12131"});
        session.partitionLevel = 0;
        session.select({KxStatusDelete, AnyClass, flood, 0}, {"##   "});
        EXPECT_EQ(session.art(), Art{after});
    }
}

TEST(Select, AFloodThatClearsTheFlagOfExcludedPixelsEnds)
{
    ArtSession session({"xxP", "xxp"});
    session.select({KxStatusUndecided, KxStatusProtected, KxFloodConnected, -1}, {"#  ", "   "});
    EXPECT_EQ(session.art(), (Art{"  K", "  ."}));
}

TEST(Select, OfTwoBlobsOfOneColourTheConnectedFloodTakesOneAndTheClassFloodBoth)
{
    const EngineSession engine(ArgbRaster::drawn(120, 60, [](int x, int y) {
        return std::hypot(x % 60 - 30, y - 30) < 18 ? 0xFFC82828 : 0xFF2828C8;
    }));
    const KxImageDescriptor dab = wholeOf({28, 28, 4, 4});
    EXPECT_EQ(engine.select(dab, KxStatusDelete, AnyClass, KxFloodConnected), KxErrNoSegmentation);
    ASSERT_EQ(engine.analyse(), KxOk);

    for (const float level : {0.0F, 2.0F, 1e30F}) {
        for (const KxFlood flood : {KxFloodConnected, KxFloodClass}) {
            ASSERT_EQ(engine.select(dab, KxStatusDelete, AnyClass, flood, level), KxOk);
            EXPECT_EQ(engine.statusAt(18, 30), KxStatusDelete);
            if (level < 7) {
                EXPECT_EQ(engine.statusAt(60, 30), KxStatusUndecided);
                EXPECT_EQ(engine.statusAt(90, 30),
                          flood == KxFloodClass ? KxStatusDelete : KxStatusUndecided);
            }
            engine.undo();
        }
    }
}

TEST(SetStatus, WritesWholeStatusesExceptWhereEitherSideIsZero)
{
    ArtSession session({"F. xKK"});
    const ArtSession picture({"DPKK K."});
    picture.statuses(0, 5) = KxStatusBlend | KxStatusDone | KxStatusPass;

    setStatus(session, session.statuses, picture.statuses);

    EXPECT_EQ(session.art(), Art{"DP KKB"});
    EXPECT_EQ(session.changedRect, session.statuses.rect());
}

TEST(EditingCalls, RefuseWhatTheyCannotUse)
{
    const EngineSession engine(ArgbRaster(8, 8, 0xFF808080));
    KxSession* session = engine.session;
    KxImage* image = engine.image;
    const KxRect rect{0, 0, 4, 4};
    const KxImageDescriptor region = wholeOf(rect);
    KxSession* sub = KxBeginSubSession(session, &region, 1, nullptr, nullptr, 0);
    const ByteRaster bytes(4, 4);
    KxImageDescriptor shortRows = bytes.placedAt(0, 0);
    shortRows.bytesPerLine = 3;

    const KxResult results[] = {
        KxSetStatus(session, image, nullptr, nullptr, 0),
        KxSetStatus(session, image, &region, nullptr, 0),
        KxSetStatus(session, image, &shortRows, nullptr, 0),
        KxSelect(session, image, nullptr, KxStatusKeep, AnyClass, KxFloodNone, 0, nullptr, 0),
        KxAutoFill(session, image, nullptr, KxStatusUndecided, 0, nullptr, 0),
        KxAutoFill(session, image, nullptr, 0, 0, nullptr, 0),
        KxAutoFill(sub, image, &rect, KxStatusKeep, 0, nullptr, 0),
        KxCopyStatusToSubSession(session, image),
        KxCopyStatusFromSubSession(session, image),
    };
    for (const KxResult& result : results)
        EXPECT_EQ(result, KxErrBadArgument) << "call " << &result - results;

    // The parent's analysis is of no use to a sub-session that has yet to make its own.
    ASSERT_EQ(engine.analyse(), KxOk);
    EXPECT_EQ(
        KxSelect(sub, image, &region, KxStatusKeep, AnyClass, KxFloodConnected, 0, nullptr, 0),
        KxErrNoSegmentation);
    EXPECT_EQ(KxAutoComplex(sub, image, 1, nullptr, 0), KxErrNoSegmentation);
    engine.select(wholeOf({0, 0, 1, 1}), KxStatusKeep);
    EXPECT_EQ(KxAutoFill(sub, image, nullptr, 0, 5, nullptr, 0), KxOk);
    EXPECT_EQ(engine.statusAt(1, 0), KxStatusDelete);
}
