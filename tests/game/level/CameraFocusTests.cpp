/*
 * Checks how the camera eases toward an object that is being drawn. SetFocusObject() turns the
 * object's position into a small offset from the centre, and while isFocusing is set each frame
 * moves the camera part of the way there. The two steps are independent: without the flag the
 * offset leaves the camera where it is.
 */
#include <gtest/gtest.h>

#include "MarkerInput.h"
#include "engine/Time.h"

namespace {

using namespace leveltest;

class CameraFocusEasing : public MarkerInput {
  protected:
    void SetUp() override {
        MarkerInput::SetUp();
        camera = &MakeCamera();
        focus = &camera->gameObject().AddComponent<CameraFocus>();
        target = &GameObject::Create("Stroke");
        // The distance from the centre is 5, so the direction is (0.6, 0.8) and eight tenths of it
        // is (0.48, 0.64).
        target->transform().SetPosition({3, 4, 0});
    }
    Vector3 At() const { return camera->transform().position(); }

    Camera* camera = nullptr;
    CameraFocus* focus = nullptr;
    GameObject* target = nullptr;
};

TEST_F(CameraFocusEasing, SettlesEightTenthsFromTheCentreTowardTheStroke) {
    focus->isFocusing = true;
    focus->SetFocusObject(target->transform());
    EXPECT_NEAR(focus->offset.x, 0.48f, 1e-5f);
    EXPECT_NEAR(focus->offset.y, 0.64f, 1e-5f);
    tw.Frames(1);
    // One frame covers 5 * deltaTime of the remaining way, about 0.083 for a frame of 1/60 s.
    const float share = 5.0f * Time::deltaTime();
    EXPECT_NEAR(At().x, 0.48f * share, 1e-4f);
    EXPECT_NEAR(At().y, 0.64f * share, 1e-4f);
    tw.Seconds(3.0f);
    EXPECT_NEAR(At().x, 0.48f, 1e-3f);
    EXPECT_NEAR(At().y, 0.64f, 1e-3f);
    EXPECT_NEAR(At().z, -10.0f, 1e-4f);
}

TEST_F(CameraFocusEasing, ObjectAtTheCentreFocusesOnTheCentre) {
    // Starts at z = -5 to show that the camera eases to z = -10 and does not keep its own depth.
    camera->transform().SetPosition({1, 1, -5});
    target->transform().SetPosition({0, 0, 0});
    focus->isFocusing = true;
    focus->SetFocusObject(target->transform());
    // An object at the centre has no direction; the offset must be zero, not the NaN of a division
    // by zero length.
    EXPECT_EQ(focus->offset, Vector3::zero());
    tw.Seconds(3.0f);
    EXPECT_NEAR(At().x, 0.0f, 1e-3f);
    EXPECT_NEAR(At().z, -10.0f, 1e-3f);
}

TEST_F(CameraFocusEasing, StaysStillUntilFocusing) {
    focus->SetFocusObject(target->transform());
    tw.Seconds(0.5f);
    EXPECT_EQ(At(), Vector3(0, 0, -10));
}

TEST_F(CameraFocusEasing, SecondFocusRemovesItsObject) {
    GameObject& other = GameObject::Create("Other Camera");
    other.AddComponent<CameraFocus>();
    tw.Frames(1);
    // The first component keeps the instance, and the newcomer is gone after one frame.
    EXPECT_EQ(CameraFocus::instance, focus);
    EXPECT_EQ(tw.world.FindObjectsOfType<CameraFocus>().size(), 1u);
}

}  // namespace
