#pragma once

#include <chrono>

namespace platform {

// Paces the window's frames: no faster than the engine's target frame rate, and never faster than the
// display can show (a frame the display never shows only spends battery). Logic runs every paced frame,
// whether or not the frame is redrawn.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kDefaultRefreshRate = 60;

    // Seconds between frames for a target frame rate (-1 or 0: the platform default, the display's rate)
    // and a display refresh rate (0 when unknown).
    static double FrameInterval(int targetFrameRate, int displayRefreshRate);

    explicit FramePacer(int displayRefreshRate) : refreshRate_(displayRefreshRate) {}

    void SetDisplayRefreshRate(int rate) { refreshRate_ = rate; }
    // Sleeps until the next frame is due and returns the seconds since the previous frame began.
    double NextFrame(int targetFrameRate);

  private:
    int refreshRate_;
    bool started_ = false;
    Clock::time_point previous_;
    Clock::time_point due_;
};

}  // namespace platform
