/*
 * Looks for the first haptic device that can rumble and hands it to the engine as its vibration
 * backend. Install starts SDL's haptic subsystem, and on success the open device and the duty to
 * shut the subsystem down pass to the RumbleBackend, whose destructor gives both back. When no
 * device fits, Install releases them itself.
 */
#include "platform/SdlHaptics.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/Haptics.h"

namespace platform {

namespace {

constexpr float kStrength = 0.75f;

// Owns an opened device with its rumble set up, and the haptic subsystem while it lives.
class RumbleBackend : public engine::HapticsBackend {
  public:
    explicit RumbleBackend(SDL_Haptic* device) : device_(device) {}
    ~RumbleBackend() override;
    RumbleBackend(const RumbleBackend&) = delete;
    RumbleBackend& operator=(const RumbleBackend&) = delete;

    void Vibrate(long milliseconds) override;

  private:
    SDL_Haptic* device_;
};

RumbleBackend::~RumbleBackend() {
    // The device has to close before the subsystem that drives it shuts down.
    SDL_HapticClose(device_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void RumbleBackend::Vibrate(long milliseconds) {
    // A request of 0 still gives 1 ms and 25000 is cut to 10000. Clamping before the cast keeps a
    // negative length from wrapping to a huge Uint32.
    const auto length = static_cast<Uint32>(std::clamp(milliseconds, 1L, 10000L));
    SDL_HapticRumblePlay(device_, kStrength, length);
}

}  // namespace

bool SdlHaptics::Install() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return false;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (!device)
            continue;
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
            engine::Haptics::SetBackend(std::make_unique<RumbleBackend>(device));
            return true;
        }
        SDL_HapticClose(device);
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return false;
}

}  // namespace platform
