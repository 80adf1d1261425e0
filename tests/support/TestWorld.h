#pragma once

#include "engine/PlayerPrefs.h"
#include "engine/World.h"

namespace testsupport {

// A headless world with a fresh in-memory preference store, stepped at 60 Hz.
struct TestWorld {
    TestWorld() { engine::PlayerPrefs::OpenInMemory(); }
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i)
            world.Step(dt);
    }
    void Seconds(float seconds, float dt = 1.0f / 60.0f) {
        Frames(static_cast<int>(seconds / dt + 0.5f), dt);
    }
    engine::World world;
};

}  // namespace testsupport
