/*
 * Drags one piece with simulated pointer events and checks its position, the input flag of its
 * scratch card and the events it raises. The fixture collects the down and up events in a string
 * and counts the moves, so a test can compare a whole gesture at once. Each pointer action is
 * followed by at least one frame before anything is checked, because the piece reacts as frames
 * pass.
 */
#include <gtest/gtest.h>

#include "MarkerInput.h"
#include "game/level/PaintDrag.h"

namespace {

using namespace leveltest;

class GenericDrag : public MarkerInput {
  protected:
    void SetUp() override {
        MarkerInput::SetUp();
        MakeCamera();
        GameObject& object = GameObject::Create("Piece");
        object.AddComponent<BoxCollider2D>().SetSize({1, 1});
        drag = &object.AddComponent<PaintDrag>();
        GameObject& cardObject = GameObject::Create("Card");
        // The card's object stays inactive; the tests look only at its input flag, which starts
        // out off so that a press can be seen to turn it on.
        cardObject.SetActive(false);
        card = &cardObject.AddComponent<ScratchCard>();
        card->InputEnabled = false;
        drag->_scratchCard = card;
        // The trailing space makes a complete gesture read "down up".
        drag->ActionDownEvent.Add([this] { events += "down "; });
        drag->ActionMoveEvent.Add([this] { moves += 1; });
        drag->ActionUpEvent.Add([this] { events += "up"; });
        tw.Frames(1);
    }
    Vector3 At() const { return drag->transform().position(); }

    PaintDrag* drag = nullptr;
    ScratchCard* card = nullptr;
    std::string events;
    int moves = 0;
};

TEST_F(GenericDrag, PressOnTheObjectDragsItAndReleaseReturnsIt) {
    Pointer(PointerAction::Press, {0.2f, 0.1f, 0});
    tw.Frames(1);
    EXPECT_EQ(events, "down ");
    EXPECT_TRUE(card->InputEnabled);
    Pointer(PointerAction::Move, {1.2f, 0.1f, 0});
    tw.Frames(1);
    // The piece was grabbed 0.2 right of and 0.1 above its centre and keeps that offset, so its
    // goal is (1, 0). Each frame covers a tenth of the remaining way: first 0.1, then 0.1 + 0.9 *
    // 0.1 = 0.19.
    EXPECT_NEAR(At().x, 0.1f, 1e-4f);
    EXPECT_NEAR(At().y, 0.0f, 1e-4f);
    tw.Frames(1);
    EXPECT_NEAR(At().x, 0.19f, 1e-4f);
    // The pointer moved once but two frames passed, so the move event comes with every frame of
    // the drag.
    EXPECT_EQ(moves, 2);
    Pointer(PointerAction::Release, {1.2f, 0.1f, 0});
    tw.Frames(1);
    EXPECT_EQ(events, "down up");
    EXPECT_EQ(At(), Vector3::zero());
    EXPECT_FALSE(card->InputEnabled);
}

TEST_F(GenericDrag, StaysWhereLeftWhenNotAllowedToReturn) {
    drag->is_allowed_to_return = false;
    // Fast enough to reach the pointer within one frame.
    drag->DragSpeed = 5.0f;
    Pointer(PointerAction::Press, {0, 0, 0});
    tw.Frames(1);
    Pointer(PointerAction::Move, {2, 1, 0});
    tw.Frames(1);
    EXPECT_NEAR(At().x, 2.0f, 1e-4f);
    Pointer(PointerAction::Release, {2, 1, 0});
    tw.Frames(1);
    EXPECT_NEAR(At().x, 2.0f, 1e-4f);
}

TEST_F(GenericDrag, PressElsewhereOrWhileNotDragableDoesNotMoveIt) {
    // Outside the piece, which reaches only 0.5 from its centre. Sliding onto it with the pointer
    // already down must not start a drag.
    Pointer(PointerAction::Press, {2, 2, 0});
    tw.Frames(1);
    Pointer(PointerAction::Move, {0, 0, 0});
    tw.Frames(2);
    Pointer(PointerAction::Release, {0, 0, 0});
    tw.Frames(1);
    EXPECT_EQ(events, "");
    drag->is_dragable = false;
    Pointer(PointerAction::Press, {0, 0, 0});
    tw.Frames(1);
    Pointer(PointerAction::Move, {1, 0, 0});
    tw.Frames(2);
    EXPECT_EQ(At(), Vector3::zero());
    EXPECT_EQ(moves, 0);
}

}  // namespace
