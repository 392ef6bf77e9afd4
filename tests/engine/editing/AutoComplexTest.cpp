/*
 * Checks what autoComplex adds after a brush or flood stroke, with pictures written as rows of
 * letters. A session is built from the art, the stroke is applied by select, and autoComplex then
 * completes it using the edge levels and region labels. The order matters, because the completion
 * starts from the latest stroke. Results are read back as art and compared whole.
 */
#include "engine/editing/AutoComplex.h"
#include "StatusArt.h"

#include <gtest/gtest.h>

namespace {

/// A row of statuses after a keep stroke and its completion. `edges` holds each pixel's level as a
/// digit.
std::string completed(const std::string& row, const std::string& brush, const std::string& edges,
                      std::uint8_t edgeWidth)
{
    ArtSession session({row}, edgeWidth);
    // An empty string skips the loop and leaves the levels of the new session as they are.
    for (int col = 0; col < std::ssize(edges); ++col)
        session.edgeImage(0, col).floodLevel = edges[col] - '0';
    session.select({KxStatusKeep, KxStatusUndecided | KxStatusDelete, KxFloodNone, -1}, {brush});
    autoComplex(session, session.statuses, 1, {});
    return session.art()[0];
}

} // namespace

TEST(AutoComplex, LaysItsBandsWhereTheFloodsMeet)
{
    // In the first case the brush leaves KKKDDDDD, and the band takes two pixels on each side of
    // the border. In the second the level drops to 1 at column 3, so the band centres there and
    // covers columns 2 to 4. Between two stretches of Keep, the fourth case fills its band with K,
    // not B. In the last, the flagged pixel f stops the stroke from meeting the D beyond it.
    const struct {
        const char* what;
        std::string row, brush, edges;
        std::uint8_t edgeWidth;
        std::string after;
    } cases[] = {
        {"on both sides of a level meeting", "DDDDDDDD", "###     ", "", 2, "KBBBBDDD"},
        {"on the lower side", "DDDDDDDD", "###     ", "99919999", 2, "KKBBBDDD"},
        {"at the edge in the gap", "...........D", "#           ", "999999991999", 2,
         "K......BBB.D"},
        {"closing a gap to its own class", ".........K", "#         ", "9991199999", 2,
         "K.KKKK...K"},
        {"along an older edge, over what it added", "....KDDDD", "####     ", "", 4, "KKBBBBBDD"},
        {"around flagged and excluded pixels", "Dp DDDDDD", "   #     ", "", 6, "Bp BBBBBD"},
        {"not across a barrier", "..f.DD", "#     ", "", 6, "K.f.DD"},
    };
    for (const auto& [what, row, brush, edges, edgeWidth, after] : cases)
        EXPECT_EQ(completed(row, brush, edges, edgeWidth), after) << what;
}

TEST(AutoComplex, AFloodStrokeTakesOnlyThePocketsThatItEncloses)
{
    ArtSession session({".......", ".......", "......D"});
    // The flood covers region 0. Region 1 is wholly surrounded by it and is taken as well. Region
    // 2 reaches the edge of the picture and holds a Delete pixel, and it stays open.
    session.regionLabels = planeOfDigits({"0000000", "0110222", "0000222"});
    session.select({KxStatusKeep, KxStatusUndecided, KxFloodConnected, -1},
                   {"#      ", "       ", "       "});

    autoComplex(session, session.statuses, 0, {});

    EXPECT_EQ(session.art(), (Art{"KKKKKKK", "KKKK...", "KKKK..D"}));
}
