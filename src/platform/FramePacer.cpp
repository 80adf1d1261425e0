#include "platform/FramePacer.h"

#include <algorithm>
#include <thread>

namespace platform {

double FramePacer::FrameInterval(int targetFrameRate, int displayRefreshRate) {
    const int display = displayRefreshRate > 0 ? displayRefreshRate : kDefaultRefreshRate;
    const int rate = targetFrameRate > 0 ? std::min(targetFrameRate, display) : display;
    return 1.0 / static_cast<double>(rate);
}

double FramePacer::NextFrame(int targetFrameRate) {
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(FrameInterval(targetFrameRate, refreshRate_)));
    Clock::time_point now = Clock::now();
    if (!started_) {
        started_ = true;
        previous_ = due_ = now;
        return std::chrono::duration<double>(interval).count();
    }
    // A fixed schedule keeps the average rate exact despite sleep overshoot; a late frame starts a new
    // schedule instead of racing to catch up.
    due_ += interval;
    if (due_ < now)
        due_ = now;
    std::this_thread::sleep_until(due_);
    now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - previous_).count();
    previous_ = now;
    return elapsed;
}

}  // namespace platform
