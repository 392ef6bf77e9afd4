#include "engine/editing/Despeckle.h"
#include "StatusArt.h"

#include <gtest/gtest.h>

#include <random>

namespace {

/// Undecided pixels after a keep stroke over the "#" and a despeckle.
Art despeckled(const Art& brush, int size)
{
    ArtSession session(Art(brush.size(), std::string(brush[0].size(), '.')));
    session.select({KxStatusKeep, KxStatusUndecided, KxFloodNone, -1}, brush);
    despeckleSelection(session, session.statuses, size, {});
    return session.art();
}

/// The plain way: everything becomes keep that cannot escape to the border or to a pixel with
/// nothing selected near it.
Art despeckledPlainly(const Art& brush, int size)
{
    const IndexRect area{0, 0, static_cast<int>(brush.size()) - 1,
                         static_cast<int>(brush[0].size()) - 1};
    const auto isNear = [&](int row, int col) {
        bool found = false;
        for (int r = row - size / 2; r <= row - size / 2 + size; ++r) {
            for (int c = col - size / 2; c <= col - size / 2 + size; ++c)
                found |= area.contains(r, c) && brush[r][c] == '#';
        }
        return found;
    };

    Art result(area.rows(), std::string(area.cols(), 'K'));
    const auto escapes = [&](int row, int col) {
        return !area.contains(row, col) || result[row][col] == '.';
    };
    for (std::size_t sweep = 0; sweep < area.area(); ++sweep) {
        for (int row = 0; row <= area.row1; ++row) {
            for (int col = 0; col <= area.col1; ++col) {
                const bool touchesEscape = escapes(row - 1, col) || escapes(row + 1, col)
                    || escapes(row, col - 1) || escapes(row, col + 1);
                if (brush[row][col] != '#' && (touchesEscape || (sweep == 0 && !isNear(row, col))))
                    result[row][col] = '.';
            }
        }
    }
    return result;
}

} // namespace

TEST(Despeckle, Size3FillsAHoleOf3By3AndNotOneOf4By4)
{
    const Art brush = {"##########", "#   #    #", "#   #    #",
                       "#   #    #", "#####    #", "##########"};
    EXPECT_EQ(
        despeckled(brush, 3),
        (Art{"KKKKKKKKKK", "KKKKK....K", "KKKKK....K", "KKKKK....K", "KKKKK....K", "KKKKKKKKKK"}));
}

TEST(Despeckle, AgreesWithThePlainWayOnRandomStrokes)
{
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        Art brush(18, std::string(22, '#'));
        for (int hole = 0; hole < 14; ++hole) {
            const std::size_t top = random() % 17;
            const std::size_t left = random() % 21;
            const std::size_t width = std::min<std::size_t>(1 + random() % 5, 22 - left);
            for (std::size_t row = top, end = top + 1 + random() % 5;
                 row < std::min<std::size_t>(end, 18); ++row)
                brush[row].replace(left, width, width, ' ');
        }
        brush.front().front() = brush.back().back() = '#';
        const int size = 1 + round % 4;
        ASSERT_EQ(despeckled(brush, size), despeckledPlainly(brush, size)) << "round " << round;
    }
}

TEST(Despeckle, FillsOnlyTheUndecidedPixelsOfASpeckInAClassThatWasJustMarked)
{
    ArtSession session({"KKKKKK", "K.Dp.K", "KKKKKK"});
    session.select({KxStatusKeep, KxStatusKeep, KxFloodNone, -1});
    despeckleSelection(session, session.statuses, 1, {});
    EXPECT_EQ(session.art(), (Art{"KKKKKK", "KKDpKK", "KKKKKK"}));
}

TEST(Despeckle, DoesNothingAfterAFlagEdit)
{
    ArtSession session({"KKK", "KKK"});
    session.select({KxStatusProtected, KxStatusUndecided, KxFloodNone, -1}, {"#  ", "  #"});
    despeckleSelection(session, session.statuses, 3, {});
    EXPECT_EQ(session.art(), (Art{"PKK", "KKP"}));
}
