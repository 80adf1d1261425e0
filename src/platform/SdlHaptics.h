#pragma once

namespace platform {

// Vibration through SDL's haptic API: a rumble on the first device that can rumble. The backend itself
// lives in the source file, so the app sees no SDL.
class SdlHaptics {
  public:
    SdlHaptics() = delete;

    // Installs the backend when a device with a rumble is present; returns whether one was.
    static bool Install();
};

}  // namespace platform
