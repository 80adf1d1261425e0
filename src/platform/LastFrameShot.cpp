/*
 * Hooks into the world's render phase to record the final frame as it is drawn, so that Save can
 * present and write it after the run.
 */
#include "platform/LastFrameShot.h"

#include "engine/Application.h"
#include "engine/World.h"

namespace platform {

LastFrameShot::LastFrameShot(engine::World& world, OffscreenFrame& frame) : world_(world), frame_(frame) {
    system_ = world_.AddSystem(engine::FramePhase::Render, [this] {
        if (!final_ && !engine::Application::quitRequested())
            return;
        frame_.Record();
        recorded_ = true;
    });
}

LastFrameShot::~LastFrameShot() {
    // The system's callback captures this, so it must not outlive the object.
    world_.RemoveSystem(system_);
}

std::string LastFrameShot::Save(const std::string& path) {
    if (!recorded_)
        frame_.Record();
    frame_.Present();
    return frame_.SavePng(path);
}

}  // namespace platform
