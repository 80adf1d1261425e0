#pragma once

#include <optional>

namespace engine {
class World;
}

namespace platform {

class LastFrameShot;

// Runs frames without a window on a fixed 60 Hz clock, as fast as the machine allows, until the game
// quits or the given seconds of game time have passed.
class HeadlessLoop {
  public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // Returns the exit status the game asked for, 0 when the time ran out.
    static int Run(engine::World& world, std::optional<double> seconds, LastFrameShot* shot = nullptr);
    // Frames in that many seconds of game time (at least one).
    static long long FramesFor(double seconds);
};

}  // namespace platform
