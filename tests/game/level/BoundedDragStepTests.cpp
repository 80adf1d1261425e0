/*
 * Drives a draggable marker with queued pointer events and checks where it ends up. A press
 * records the offset between finger and marker, moves then set a target that the marker eases
 * toward, and an area collider, if present, limits that target. Since events are queued, frames
 * must be stepped after each one before its effect can be read.
 */
#include <gtest/gtest.h>

#include "MarkerInput.h"

namespace {

using namespace leveltest;

class BoundedDrag : public MarkerInput {
  protected:
    void SetUp() override {
        MarkerInput::SetUp();
        tw.world.BeginBuild();
        MakeCamera();
        GameObject& area = GameObject::Create("Area");
        // The area is centred on the origin, so it spans -1 to 1 on both axes.
        area.AddComponent<BoxCollider2D>().SetSize({2, 2});
        marker = &GameObject::Create("Marker");
        drag = &marker->AddComponent<BoundingDragPositionType>();
        drag->boundingCollider = area.GetComponent<BoxCollider2D>();
        tw.world.EndBuild();
        tw.Frames(1);
    }
    Vector3 At() const { return marker->transform().position(); }

    GameObject* marker = nullptr;
    BoundingDragPositionType* drag = nullptr;
};

TEST_F(BoundedDrag, KeepsTheFingerToMarkerOffsetAndEasesTowardTheTarget) {
    Pointer(PointerAction::Press, {1, -1, 0});
    tw.Frames(2);
    EXPECT_TRUE(drag->isDragable);
    EXPECT_EQ(At(), Vector3::zero());
    // The press at (1, -1) with the marker at the origin gives an offset of (-1, 1), so this
    // finger position aims at (0.5, 0.2).
    Pointer(PointerAction::Move, {1.5f, -0.8f, 0});
    tw.Frames(2);
    // Sampled after two frames to show that the marker is on its way and has not jumped to the
    // target.
    const Vector3 early = At();
    EXPECT_GT(early.x, 0.0f);
    EXPECT_LT(early.x, 0.5f);
    tw.Seconds(1.0f);
    EXPECT_NEAR(At().x, 0.5f, 1e-3f);
    EXPECT_NEAR(At().y, 0.2f, 1e-3f);
    EXPECT_EQ(At().z, 0.0f);
    EXPECT_EQ(drag->lastPos, At());
}

TEST_F(BoundedDrag, AimingOutsideSlidesTowardTheClosestPointOfTheArea) {
    Pointer(PointerAction::Press, {0, 0, 0});
    tw.Frames(2);
    // The closest point of the area to (4, 0.5) is (1, 0.5): x is limited and y is kept.
    Pointer(PointerAction::Move, {4, 0.5f, 0});
    for (int i = 0; i < 60; ++i) {
        tw.Frames(1);
        // Checked on each frame, so a path that leaves the area and comes back also fails.
        EXPECT_TRUE(drag->boundingCollider->OverlapPoint({At().x, At().y}));
    }
    EXPECT_NEAR(At().x, 1.0f, 1e-3f);
    EXPECT_NEAR(At().y, 0.5f, 1e-3f);
}

TEST_F(BoundedDrag, ReleaseEndsTheDrag) {
    Pointer(PointerAction::Press, {0, 0, 0});
    tw.Frames(2, 0.02f);
    Pointer(PointerAction::Release, {0, 0, 0});
    tw.Frames(2, 0.02f);
    EXPECT_FALSE(drag->isDragable);
    // Moves the pointer after the release; a drag still running would pull the marker to (0.5,
    // 0.5).
    Pointer(PointerAction::Move, {0.5f, 0.5f, 0});
    tw.Seconds(0.5f);
    EXPECT_EQ(At(), Vector3::zero());
}

TEST_F(BoundedDrag, ReleaseBetweenFixedStepsStillEndsTheDrag) {
    // Frames of 5 ms: most of them have no fixed step.
    constexpr float kShortFrame = 0.005f;
    for (int attempt = 0; attempt < 4; ++attempt) {
        Pointer(PointerAction::Press, At());
        tw.Frames(8, kShortFrame);
        Pointer(PointerAction::Release, At());
        // The extra frames make the attempts 17, 18, 19 and 20 frames long, which shifts the press
        // and release against the fixed steps from one attempt to the next.
        tw.Frames(1 + attempt, kShortFrame);
        tw.Frames(8, kShortFrame);
        EXPECT_FALSE(drag->isDragable) << "attempt " << attempt;
    }
    // A new touch elsewhere takes a new offset, so the marker does not jump.
    Pointer(PointerAction::Press, {0.8f, -0.8f, 0});
    // These 40 frames last 0.2 s, enough for a marker that kept its old zero offset to be seen
    // moving toward (0.8, -0.8).
    tw.Frames(40, kShortFrame);
    EXPECT_NEAR(At().x, 0.0f, 1e-4f);
    EXPECT_NEAR(At().y, 0.0f, 1e-4f);
}

TEST_F(BoundedDrag, MarkerStaysPutWhileNotAllowed) {
    // Set before the press, so the drag must be refused at its start.
    Static::isMarkerAllowed = false;
    Pointer(PointerAction::Press, {0, 0, 0});
    tw.Frames(2);
    Pointer(PointerAction::Move, {0.5f, 0.5f, 0});
    tw.Seconds(0.5f);
    EXPECT_FALSE(drag->isDragable);
    EXPECT_EQ(At(), Vector3::zero());
}

TEST_F(BoundedDrag, WithoutAnAreaFollowsTheFingerAnywhere) {
    drag->boundingCollider = nullptr;
    Pointer(PointerAction::Press, {0, 0, 0});
    tw.Frames(2);
    // This target lies outside the 2 x 2 area of the other tests, so reaching it shows that a null
    // collider means no limit.
    Pointer(PointerAction::Move, {2.5f, -1, 0});
    tw.Seconds(1.0f);
    EXPECT_NEAR(At().x, 2.5f, 1e-3f);
    EXPECT_NEAR(At().y, -1.0f, 1e-3f);
}

}  // namespace
