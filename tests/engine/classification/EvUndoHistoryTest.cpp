/*
 * Checks that undo gives back each status byte exactly, for a very long run of equal pixels and
 * for flags outside the bits that an edit writes.
 */
#include "engine/classification/EvClassification.h"

#include <gtest/gtest.h>
#include <kestrix/kestrix.h>

using namespace classification;

TEST(UndoStep, ARunLongerThanItsLengthFieldIsRestoredWhole)
{
    // 4200 x 4200 makes 17,640,000 pixels, more than 2^24. All but the last form one run.
    const IndexRect area{0, 0, 4199, 4199};
    const BytePlane statuses(area, KxStatusKeep);
    const BytePlane after(area, KxStatusDelete);
    // A different last pixel shows whether the place after the long run is still found correctly.
    after(4199, 4199) = KxStatusBlend;

    EvUndoModifyStatus(after, statuses).toggle();

    EXPECT_TRUE(std::equal(after.row(0), after.row(0) + area.area(), statuses.row(0)));
}

TEST(RecordEdit, UndoRestoresFlagsThatTheStagedByteLacks)
{
    const IndexRect pixel{0, 0, 0, 0};
    EvClassification session{Plane<Colour8>(pixel)};
    const BytePlane statuses(pixel, KxStatusKeep | KxStatusProtected);
    session.statusBuffer(0, 0) = KxStatusBlend;
    session.dirtyRect = pixel;
    // Says that the edit writes only class bits. The staged byte lacks the protected flag, so
    // recording must keep the one already on the pixel, and undo must bring back Keep together
    // with it.
    session.lastWriteMask = KxStatusClassMask;

    session.recordEdit(statuses, &session.undoHistory);
    EXPECT_EQ(statuses(0, 0), KxStatusBlend | KxStatusProtected);
    session.undo();
    EXPECT_EQ(statuses(0, 0), KxStatusKeep | KxStatusProtected);
}
