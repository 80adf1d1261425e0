#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace game {

// Raises OnClick on every frame the pointer is held over a collider tagged "StartingCollider".
class ClickOnPointer : public engine::Behaviour {
  public:
    engine::Event<> OnClick;

    void Update() override;
};

}  // namespace game
