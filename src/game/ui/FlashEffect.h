#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace game {

// One flash each time it becomes active: img shows for 0.1 s, then after another 0.1 s the effect
// switches itself off.
class FlashEffect : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> img;

    void OnEnable() override;

  private:
    engine::Routine Flash();
};

}  // namespace game
