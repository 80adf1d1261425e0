/*
 * Keeps one backend for the whole program and passes on only positive durations.
 */
#include "engine/Haptics.h"

namespace engine {

namespace {
// Held inside the function so that it exists on first use, even during static initialization.
std::unique_ptr<HapticsBackend>& Installed() {
    static std::unique_ptr<HapticsBackend> backend;
    return backend;
}
}  // namespace

void Haptics::SetBackend(std::unique_ptr<HapticsBackend> backend) {
    Installed() = std::move(backend);
}

bool Haptics::HasBackend() {
    return Installed() != nullptr;
}

void Haptics::Vibrate(long milliseconds) {
    if (Installed() && milliseconds > 0)
        Installed()->Vibrate(milliseconds);
}

}  // namespace engine
