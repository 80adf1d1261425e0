#pragma once

#include <memory>

namespace engine {

/// The device's vibration motor, reached through whatever the platform installs.
class HapticsBackend {
  public:
    virtual ~HapticsBackend() = default;
    virtual void Vibrate(long milliseconds) = 0;
};

/// Without an installed backend (headless, no motor) vibrating does nothing.
class Haptics {
  public:
    /// Takes ownership; null removes the backend.
    static void SetBackend(std::unique_ptr<HapticsBackend> backend);
    static bool HasBackend();
    static void Vibrate(long milliseconds);
};

}  // namespace engine
