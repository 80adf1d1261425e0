#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace game {

// Plays the first such animation past the mask levels at speed, once per run of the game.
class AnimationEvents : public engine::Behaviour {
  public:
    bool useSpeed = false;
    float speed = 1.0f;

    void Awake() override;
    void Start() override;

  private:
    engine::Ref<engine::Animator> animator_;
};

}  // namespace game
