/*
 * Checks how planes share memory and keep their own index ranges. Views and assignment refer to
 * the same elements, and only copy() makes new ones. Rectangles give first row, first column, last
 * row and last column, ends included.
 */
#include "engine/base/Plane.h"

#include <gtest/gtest.h>

TEST(Plane, AViewKeepsTheIndicesAndTheMemoryOfItsParent)
{
    // Declared outside the block so that it outlives the parent, whose memory it must then keep
    // alive.
    LabelPlane view;
    {
        const LabelPlane parent({-2, 10, 7, 19}, 0);
        parent(3, 15) = 42;
        // Each view is cut to its parent: the first becomes rows 1 to 5 and columns 12 to 19, the
        // second rows 2 to 5 and columns 13 to 18.
        view = parent.view({1, 12, 5, 40}).view({2, 13, 9, 18});
        view(4, 16) = 7;
        EXPECT_EQ(parent(4, 16), 7);
    }
    EXPECT_EQ(view.rect(), (IndexRect{2, 13, 5, 18}));
    EXPECT_EQ(view.row(3)[15], 42);
    EXPECT_TRUE(view.view({20, 20, 30, 30}).isEmpty());
}

TEST(Plane, AssignmentSharesAndCopyDoesNot)
{
    const LabelPlane first({0, 0, 1, 1}, 1);
    LabelPlane second({0, 0, 1, 1}, 2);
    // Shares the old memory of `second`. It keeps its 2, because assignment makes `second` refer
    // elsewhere and does not overwrite the elements.
    const LabelPlane formerSecond = second;
    const LabelPlane copy = first.copy();

    second = first;
    second(1, 1) = 9;

    EXPECT_EQ(first(1, 1), 9);
    EXPECT_EQ(formerSecond(1, 1), 2);
    EXPECT_EQ(copy(1, 1), 1);
}

TEST(Plane, FillingOutsideARectangleSparesExactlyThat)
{
    // A single pixel, the whole plane, a rectangle touching two sides, and one whose last row
    // precedes its first. That last one contains nothing, so the whole plane is filled.
    for (const IndexRect inner :
         {IndexRect{3, 3, 3, 3}, {1, 1, 5, 5}, {1, 2, 4, 5}, {3, 2, 2, 4}}) {
        const LabelPlane plane({1, 1, 5, 5}, 0);
        fillOutsideRect(plane, inner, 1);
        for (int row = 1; row <= 5; ++row) {
            for (int col = 1; col <= 5; ++col)
                EXPECT_EQ(plane(row, col), inner.contains(row, col) ? 0 : 1);
        }
    }
}
