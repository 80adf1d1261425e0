#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

// What a flag level asks of its screen. The flag-mode screen controller derives from it and registers
// itself as current, so the level pieces reach it without depending on the flag mode.
class FlagScreen : public engine::Behaviour {
  public:
    static inline engine::Ref<FlagScreen> current;

    // Ends the current colour group when pressed; shown by the colouring controller.
    engine::Ref<engine::GameObject> tickBtn;

    virtual void LevelComplete() = 0;
    virtual void Vibrate(long milliseconds) = 0;
};

}  // namespace game
