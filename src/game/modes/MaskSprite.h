#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace game {

// One stamp of the mask pool: appears small and grows to its final size.
class MaskSprite : public engine::Behaviour {
  public:
    // Uniform scale when it appears and the one it grows to.
    float start = 0.0f;
    float final = 1.0f;
    // Growth per second, as an interpolation factor.
    float speed = 1.0f;
    bool stopUpdate = false;
    // The part of the stamp that is scaled.
    engine::Ref<engine::Transform> mask;
    engine::Vector3 finalScale;

    void Start() override;
    void Update() override;

    // Back to the starting size, so a reused stamp grows again.
    void ResetValues();
};

}  // namespace game
