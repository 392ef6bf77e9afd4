/*
 * Checks which statuses the temporary fill writes when a class is missing near the work rectangle,
 * and how far it looks for samples. Each case marks two pixels in an undecided picture, runs the
 * fill on Work and probes one pixel on either side of Work's lower border. A second test cancels a
 * fill of the whole picture and expects the statuses, the undo history and the dirty rectangle to
 * be untouched.
 */
#include "engine/maskgen/TemporaryFill.h"

#include "fixtures/CancelAt.h"
#include "fixtures/Planes.h"

#include <kestrix/kestrix.h>

#include <gtest/gtest.h>

using namespace classification;

namespace {

constexpr IndexRect All{0, 0, 39, 69};
constexpr IndexRect Work{10, 2, 19, 29};

/// Undecided, with one pixel of each of two statuses at the given places.
BytePlane marked(IndexPoint first, std::uint8_t firstStatus, IndexPoint second,
                 std::uint8_t secondStatus)
{
    const BytePlane status(All, KxStatusUndecided);
    status(first) = firstStatus;
    status(second) = secondStatus;
    return status;
}

TEST(TemporaryFill, FillsAndSamplesNoFurtherAfieldThanItMust)
{
    constexpr IndexPoint Inside{12, 5};
    constexpr IndexPoint AlsoInside{13, 6};
    constexpr IndexPoint Outside{30, 50};
    constexpr IndexPoint AlsoOutside{31, 51};
    // Work with two more rows above and below and four more columns to the right; on the left it
    // stops at the picture's first column.
    constexpr IndexRect AroundWork{8, 0, 21, 33};
    constexpr std::uint8_t Keep = KxStatusKeep;
    constexpr std::uint8_t Delete = KxStatusDelete;
    constexpr std::uint8_t Open = KxStatusUndecided;

    const struct {
        BytePlane status;
        IndexRect sampled;
        std::uint8_t filledInside;
        // With both classes near Work nothing is filled. If one is missing there, it is filled
        // into Work alone. If neither is near, the whole picture is sampled, and filled only if it
        // lacks a class too.
        std::uint8_t filledOutside;
    } cases[] = {{marked(Inside, Keep, AlsoInside, Delete), AroundWork, Open, Open},
                 {marked(Inside, Keep, Outside, Delete), AroundWork, Delete, Open},
                 {marked(Inside, Delete, Outside, Delete), AroundWork, Keep, Open},
                 {marked(Outside, Keep, AlsoOutside, Delete), All, Open, Open},
                 {marked(Outside, Keep, AlsoOutside, Keep), All, Delete, Delete}};

    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        EvClassification session(Plane<Colour8>(All, {}));
        TemporaryFill fill(session, test.status, Work);
        const TemporaryFillResult found = fill.temporaryAutoFill(0, {});

        EXPECT_TRUE(found.hasKeep && found.hasDelete);
        EXPECT_EQ(found.rect, test.sampled);
        EXPECT_EQ(test.status(19, 29), test.filledInside);
        EXPECT_EQ(test.status(20, 29), test.filledOutside);
    }
}

TEST(TemporaryFill, ACancelledFillOfTheWholePictureLeavesNothingToUndo)
{
    // Both marks are kept, so the deleted class is missing and a fill is due.
    const BytePlane status = marked({1, 1}, KxStatusKeep, {2, 2}, KxStatusKeep);
    const auto before = rowsOf(status);
    EvClassification session(Plane<Colour8>(All, {}));
    CancelAt cancel(0);

    EXPECT_THROW(TemporaryFill(session, status, All).temporaryAutoFill(0, cancel.progress()),
                 KxExCancel);
    EXPECT_EQ(rowsOf(status), before);
    EXPECT_EQ(session.undoHistory.undoGroups(), 0);
    EXPECT_TRUE(session.dirtyRect.isEmpty());
}

} // namespace
