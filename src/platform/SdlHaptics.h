#pragma once

#include <SDL.h>

#include <memory>

#include "engine/Haptics.h"

namespace platform {

// Vibration through SDL's haptic API: a rumble on the first device that can rumble.
class SdlHaptics : public engine::HapticsBackend {
  public:
    // Installs the backend when a device with a rumble is present; returns whether one was.
    static bool Install();

    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Vibrate(long milliseconds) override;

  private:
    explicit SdlHaptics(SDL_Haptic* device) : device_(device) {}

    SDL_Haptic* device_;
};

}  // namespace platform
