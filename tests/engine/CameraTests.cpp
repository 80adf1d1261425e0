/*
 * Checks which camera counts as the main one and how an orthographic or perspective camera maps
 * between world, viewport and screen. The fixture sets a 1080 by 1920 screen and places a tagged
 * camera at (1, 2, -10), from which the expected numbers follow. Viewport and screen points keep
 * the depth from the camera in z, which is what lets them be mapped back to the world.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

struct CameraTest : ::testing::Test {
    CameraTest() {
        Screen::SetResolution(1080, 1920);
        GameObject& object = GameObject::Create("Main Camera");
        object.SetTag("MainCamera");
        object.transform().SetPosition({1.0f, 2.0f, -10.0f});
        camera = &object.AddComponent<Camera>();
    }
    testsupport::TestWorld tw;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndSkipsDisabledOnes) {
    GameObject& other = GameObject::Create("Other");
    Camera& untagged = other.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    // With the tagged camera's object inactive the untagged one stands in; disabling that
    // component as well leaves no camera to return.
    camera->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &untagged);
    untagged.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

// The main camera is kept between changes: each change that can decide it is seen at once.
TEST_F(CameraTest, MainFollowsEveryChangeThatDecidesIt) {
    GameObject& rig = GameObject::Create("Rig");
    // Puts the camera under a parent, so that switching off the parent alone can take it out of
    // the running.
    camera->transform().SetParent(&rig.transform());
    GameObject& otherObject = GameObject::Create("Other");
    Camera& other = otherObject.AddComponent<Camera>();
    Camera* added = nullptr;
    struct Step {
        const char* change;
        std::function<void()> apply;
        // A function rather than a pointer, since added is not set until one of the steps has run.
        std::function<Camera*()> expected;
    };
    const Step steps[] = {
        {"another camera tagged later in order", [&] { otherObject.SetTag("MainCamera"); },
         [&] { return camera; }},
        {"the first one's tag taken off", [&] { camera->gameObject().SetTag("Untagged"); },
         [&] { return &other; }},
        {"the tagged one disabled", [&] { other.SetEnabled(false); }, [&] { return camera; }},
        {"the parent of the other deactivated", [&] { rig.SetActive(false); }, [] { return nullptr; }},
        {"the tagged one enabled again", [&] { other.SetEnabled(true); }, [&] { return &other; }},
        {"the tagged one destroyed", [&] { engine::Destroy(otherObject); }, [] { return nullptr; }},
        {"the parent activated again", [&] { rig.SetActive(true); }, [&] { return camera; }},
        {"a new tagged camera",
         [&] {
             GameObject& fresh = GameObject::Create("Fresh");
             fresh.SetTag("MainCamera");
             added = &fresh.AddComponent<Camera>();
         },
         [&] { return added; }},
        {"moved under an inactive parent",
         [&] {
             rig.SetActive(false);
             added->transform().SetParent(&rig.transform());
         },
         [] { return nullptr; }},
    };
    EXPECT_EQ(Camera::main(), camera);
    // The steps build on one another and must keep their order. Asking right after the change and
    // again a frame later catches an answer that is stale at first as well as one that a frame's
    // work undoes.
    for (const Step& step : steps) {
        step.apply();
        EXPECT_EQ(Camera::main(), step.expected()) << step.change;
        tw.Frames(1);
        EXPECT_EQ(Camera::main(), step.expected()) << step.change << ", a frame later";
    }
}

TEST_F(CameraTest, OrthographicViewCoversSizeAndScreenAspect) {
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    // Half the view height is 5, so from the camera's y of 2 the top edge lies at 7; the depth is
    // 0 minus -10.
    Vector3 top = camera->WorldToViewportPoint({1.0f, 7.0f, 0.0f});
    EXPECT_NEAR(top.x, 0.5f, 1e-6f);
    EXPECT_NEAR(top.y, 1.0f, 1e-6f);
    EXPECT_NEAR(top.z, 10.0f, 1e-6f);
    Vector3 corner = camera->ViewportToWorldPoint({0.0f, 0.0f, 10.0f});
    // Half the width is 5 times 0.5625, or 2.8125, which puts the left edge at 1 - 2.8125 =
    // -1.8125. The bottom edge is 2 - 5 = -3.
    EXPECT_NEAR(corner.x, 1.0f - 5.0f * 1080.0f / 1920.0f, 1e-5f);
    EXPECT_NEAR(corner.y, -3.0f, 1e-5f);
    EXPECT_NEAR(corner.z, 0.0f, 1e-5f);
    Vector3 screen = camera->WorldToScreenPoint({1.0f, 2.0f, 0.0f});
    EXPECT_NEAR(screen.x, 540.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 960.0f, 1e-3f);
}

struct RoundTrip {
    const char* name;
    bool orthographic;
    Vector3 eulerDegrees;
    Vector3 world;
};

TEST_F(CameraTest, ConversionsRoundTrip) {
    const RoundTrip cases[] = {
        {"ortho", true, {0, 0, 0}, {3.5f, -1.25f, 0.0f}},
        {"ortho rolled", true, {0, 0, 30}, {-2.0f, 4.0f, 5.0f}},
        {"perspective", false, {0, 0, 0}, {0.7f, 0.3f, 2.0f}},
        {"perspective turned", false, {10, 20, 5}, {1.5f, -0.5f, 4.0f}},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        camera->SetOrthographic(c.orthographic);
        camera->transform().SetEulerAngles(c.eulerDegrees);
        Vector3 viewport = camera->WorldToViewportPoint(c.world);
        Vector3 back = camera->ViewportToWorldPoint(viewport);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        EXPECT_NEAR(back.z, c.world.z, 1e-4f);
        Vector3 screen = camera->WorldToScreenPoint(c.world);
        Vector3 again = camera->ScreenToWorldPoint(screen);
        EXPECT_NEAR(again.x, c.world.x, 1e-4f);
        EXPECT_NEAR(again.y, c.world.y, 1e-4f);
        EXPECT_NEAR(again.z, c.world.z, 1e-4f);
    }
}

TEST_F(CameraTest, ScreenRayPassesThroughThePointsUnderThePixel) {
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "ortho" : "perspective");
        camera->SetOrthographic(orthographic);
        Vector3 pixel{200.0f, 1500.0f, 0.0f};
        Ray ray = camera->ScreenPointToRay(pixel);
        // Another point under the same pixel, 25 deep, so the line from the ray's origin to it
        // must run along the ray; a dot product of 1 between unit vectors says so.
        Vector3 far = camera->ScreenToWorldPoint({pixel.x, pixel.y, 25.0f});
        Vector3 toFar = (far - ray.origin).normalized();
        EXPECT_NEAR(Vector3::Dot(toFar, ray.direction), 1.0f, 1e-5f);
        // The camera is not turned here, so the distance along forward is the depth, and the ray
        // starts on the near plane.
        EXPECT_NEAR(Vector3::Dot(ray.origin - camera->transform().position(), Vector3::forward()),
                    camera->nearClipPlane(), 1e-4f);
    }
}

}  // namespace
