#pragma once

#include <string>

#include "platform/OffscreenFrame.h"

namespace engine {
class World;
}

namespace platform {

// A screenshot of the last frame of a run: the frame is recorded while the world draws it (after its
// late updates, before end-of-frame work and scene loads), then drawn off screen and saved.
class LastFrameShot {
  public:
    LastFrameShot(engine::World& world, OffscreenFrame& frame);
    ~LastFrameShot();
    LastFrameShot(const LastFrameShot&) = delete;
    LastFrameShot& operator=(const LastFrameShot&) = delete;

    // The frame about to run is the last one; a frame that asks the application to quit is one too.
    void MarkFinal() { final_ = true; }
    // Draws the recorded frame (the current state when none was recorded) and writes it as PNG;
    // returns an error text, empty on success.
    std::string Save(const std::string& path);

  private:
    engine::World& world_;
    OffscreenFrame& frame_;
    int system_ = 0;
    bool final_ = false;
    bool recorded_ = false;
};

}  // namespace platform
