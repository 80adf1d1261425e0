#pragma once

#include <gtest/gtest.h>

#include "LevelScene.h"
#include "engine/Debug.h"

namespace leveltest {

// Base of the marker and drag tests: the pointer starts and ends released, the marker is allowed, and a
// main camera turns world points into the pointer's screen points.
class MarkerInput : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        Static::isMarkerAllowed = true;
    }
    void TearDown() override { Input::Reset(); }

    Camera& MakeCamera() {
        GameObject& object = GameObject::Create("Main Camera");
        object.SetTag("MainCamera");
        object.transform().SetPosition({0, 0, -10});
        return object.AddComponent<Camera>();
    }
    static void Pointer(PointerAction action, Vector3 world) {
        const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        Input::QueuePointer({action, {screen.x, screen.y}});
    }

    testsupport::TestWorld tw;
    LogCapture log;
};

}  // namespace leveltest
