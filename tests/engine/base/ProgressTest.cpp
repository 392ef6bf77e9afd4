/*
 * Checks how a progress range is divided among successive children, and how a checkpoint text
 * shortens a source path.
 */
#include "engine/base/Progress.h"

#include <gtest/gtest.h>

TEST(SubProgress, ChildrenShareOutTheRangeInTurn)
{
    // A quarter of the range from 0.2 to 0.6 is 0.1, so the first child ends at 0.3. Asking for it
    // moves `step` on, so the order of the two calls matters.
    SubProgress step{nullptr, 0.2F, 0.6F};
    const SubProgress first = step.child(0.25F);
    const SubProgress second = step.child(1);

    EXPECT_FLOAT_EQ(first.start, 0.2F);
    EXPECT_FLOAT_EQ(first.end, 0.3F);
    EXPECT_EQ(second.start, first.end);
    EXPECT_EQ(second.position(1), 0.6F);
}

TEST(Checkpoint, NamesThePlaceWithoutTheCheckoutsFolder)
{
    // The path has an earlier src folder and a dot in a folder name, so the cut must use the last
    // src and the dot of the extension.
    EXPECT_EQ(checkpoint("histogram", "/home/a.b/src/quilt/src/engine/analysis/Pyramid.cpp", 208),
              "src/engine/analysis/Pyramid: 208:\n(before [histogram]): ");
}
