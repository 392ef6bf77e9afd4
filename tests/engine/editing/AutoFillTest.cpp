/*
 * Checks autoFill on small pictures: open pixels get the class opposite to the marks, and a blend
 * band may be laid along the border between them.
 */
#include "engine/editing/AutoFill.h"
#include "StatusArt.h"

#include <gtest/gtest.h>

namespace {

Art filled(const Art& art, std::uint8_t mode, float bandWidth, std::uint8_t edgeWidth)
{
    ArtSession session(art, edgeWidth);
    autoFill(session, session.statuses, mode, bandWidth, session.undoHistory, {});
    return session.art();
}

} // namespace

TEST(AutoFill, GivesOpenPixelsTheOppositeOfTheMarks)
{
    // Only the dots change. Blend, flagged and excluded pixels stay, and a band width of 0 lays no
    // band.
    EXPECT_EQ(filled({"K. DBfp."}, KxStatusKeep, 0, 6), Art{"KD DBfpD"});
    EXPECT_EQ(filled({"K. DBfp."}, KxStatusDelete, 0, 6), Art{"KK DBfpK"});
}

TEST(AutoFill, LaysDiscsOnBothSidesOfTheBorder)
{
    const Art corner = {"K.....", "......", "......", "......", "......", "......"};
    EXPECT_EQ(filled(corner, KxStatusKeep, 1, 6),
              (Art{"BBBBBD", "BBBBBD", "BBBBDD", "BBBDDD", "BBDDDD", "DDDDDD"}));
}

TEST(AutoFill, AFlagJustBeyondADiscSuppressesIt)
{
    // Discs here reach one pixel to each side. Those centred on columns 3 and 4 cover 2 to 5. With
    // the flag at column 6, the disc on 4 ends right beside it and is dropped, so the band stops
    // at 4 and column 5 is filled with D.
    EXPECT_EQ(filled({"KKKK...f"}, KxStatusKeep, 1, 2), Art{"KKBBBBDf"});
    EXPECT_EQ(filled({"KKKK..f."}, KxStatusKeep, 1, 2), Art{"KKBBBDfD"});
}
