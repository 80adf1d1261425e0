#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector3.h"

namespace game {

// Spins its object about its own axes by rotationSpeed degrees every frame while isRotating.
class UpdateRotate : public engine::Behaviour {
  public:
    bool isRotating = false;
    engine::Vector3 rotationSpeed;

    void Update() override;
    void StartRotating() { isRotating = true; }
    void StopRotating() { isRotating = false; }
};

}  // namespace game
