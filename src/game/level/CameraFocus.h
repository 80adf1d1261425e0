#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace game {

// On the main camera: eases the camera toward the stroke being drawn.
class CameraFocus : public engine::Behaviour {
  public:
    static inline engine::Ref<CameraFocus> instance;

    bool isFocusing = false;
    // Easing rate per second.
    float moveSpeed = 5.0f;
    engine::Ref<engine::Transform> focusObject;
    // Camera target in x and y.
    engine::Vector3 offset;

    void Awake() override;
    void LateUpdate() override;

    void SetFocusObject(engine::Transform& object);
    // Where the camera settles (x, y) while a stroke whose guide stands at `strokePosition` is drawn.
    static engine::Vector3 FocusTarget(engine::Vector3 strokePosition);

  private:
    // Jumps to the target instead of easing, for players who asked for reduced motion.
    bool cut_ = false;
};

}  // namespace game
