#pragma once

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "game/core/Static.h"
#include "support/TestWorld.h"

namespace game::decorationtest {

using engine::GameObject;
using engine::Vector3;

// Base of the decoration tests: a portrait screen and the fade flag set, input released afterwards.
struct DecorationTest : ::testing::Test {
    DecorationTest() {
        engine::Screen::SetResolution(1080, 1920);
        Static::fadeOnce = true;
    }
    ~DecorationTest() override {
        engine::Screen::SetResolution(1080, 1920);
        engine::Input::Reset();
    }
    // An object that is inactive while its component is wired, so activation runs with the settings.
    template <typename T>
    T& Make(const char* name = "Decoration") {
        GameObject& object = GameObject::Create(name);
        object.SetActive(false);
        return object.AddComponent<T>();
    }
    testsupport::TestWorld test;
    engine::LogCapture log;
};

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The decorations that read the screen through the main camera.
struct CameraDecorationTest : DecorationTest {
    CameraDecorationTest() {
        GameObject& object = GameObject::Create("Main Camera");
        object.SetTag("MainCamera");
        object.transform().SetPosition({0, 0, -10});
        camera = &object.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5.0f);
    }
    engine::Camera* camera = nullptr;
};

}  // namespace game::decorationtest
