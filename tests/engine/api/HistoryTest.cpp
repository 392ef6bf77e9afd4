/*
 * Checks the undo history through the C interface: how many commands it keeps, which edits share
 * one step and what clearing it leaves behind. Selections change single pixels, so the status of a
 * pixel tells whether its edit is still in force.
 */
#include "fixtures/EngineSession.h"

#include <gtest/gtest.h>

namespace {

const ArgbRaster Grey(210, 3, 0xFF808080);

} // namespace

TEST(History, KeepsTheLast200Commands)
{
    const EngineSession engine(Grey);
    // One selection more than the limit, each in its own column, so the one at x = 0 drops out of
    // the history.
    for (int x = 0; x < 201; ++x)
        engine.select(wholeOf({x, 0, 1, 1}), KxStatusKeep);
    EXPECT_EQ(engine.undoCount(), 200);

    // The last five calls find nothing left to undo. They still return KxOk and leave an empty
    // changed rectangle.
    for (int step = 0; step < 205; ++step)
        EXPECT_EQ(engine.undo(), KxOk);

    EXPECT_EQ(engine.session->changed, KxRect{});
    EXPECT_EQ(engine.redoCount(), 200);
    EXPECT_EQ(engine.statusAt(0, 0), KxStatusKeep);
    EXPECT_EQ(engine.statusAt(1, 0), KxStatusUndecided);
}

TEST(History, EditsJoinTheOpenGroupUnlessSomethingWaitsToBeRedone)
{
    const EngineSession engine(Grey);
    // Calls KxSelect directly and so joins the open group, whereas engine.select makes a step of
    // its own.
    const auto paint = [&](int x) {
        const KxImageDescriptor dot = wholeOf({x, 1, 1, 1});
        KxSelect(engine.session, engine.image, &dot, KxStatusKeep, AnyClass, KxFloodNone, 0,
                 nullptr, 0);
    };
    paint(2);
    paint(5);
    engine.select(wholeOf({9, 1, 1, 1}), KxStatusDelete);
    engine.undo();
    // The edit at 9 is waiting to be redone, so this one starts a new group and discards it. That
    // leaves two steps: 2 with 5, and 7.
    paint(7);
    EXPECT_EQ(engine.undoCount(), 2);
    EXPECT_EQ(engine.redoCount(), 0);

    engine.undo();
    engine.undo();
    // One undo took back both dots. Their bounding box runs from x = 2 to x = 5, hence width 4.
    EXPECT_EQ(engine.session->changed, (KxRect{2, 1, 4, 1}));

    engine.redo();
    EXPECT_EQ(KxClearUndoRedo(engine.session), KxOk);
    EXPECT_EQ(engine.undoCount() + engine.redoCount(), 0);
    // Clearing the history forgets the steps but keeps the pixels as the redo left them.
    EXPECT_EQ(engine.statusAt(5, 1), KxStatusKeep);
}
