#include "platform/SdlHaptics.h"

#include <algorithm>

namespace platform {

namespace {
constexpr float kStrength = 0.75f;
}

bool SdlHaptics::Install() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return false;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (!device)
            continue;
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
            engine::Haptics::SetBackend(std::unique_ptr<engine::HapticsBackend>(new SdlHaptics(device)));
            return true;
        }
        SDL_HapticClose(device);
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return false;
}

SdlHaptics::~SdlHaptics() {
    SDL_HapticClose(device_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Vibrate(long milliseconds) {
    const auto length = static_cast<Uint32>(std::clamp(milliseconds, 1L, 10000L));
    SDL_HapticRumblePlay(device_, kStrength, length);
}

}  // namespace platform
