#pragma once

namespace game {

// The device's vibration service; callers check the stored vibration switch first.
class Vibration {
  public:
    static void Vibrate(long milliseconds);
};

}  // namespace game
