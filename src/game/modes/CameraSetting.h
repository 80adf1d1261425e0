#pragma once

#include <optional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/core/CamSetting.h"

namespace engine {
class Camera;
}

namespace game {

// On the main camera: eases position and orthographic size toward the current target, and lets the
// target go once both have reached it.
class CameraSetting : public engine::Behaviour {
  public:
    std::optional<CamSetting> setting;
    float posSpeed = 5.0f;
    float sizeSpeed = 3.0f;

    void Awake() override;
    void LateUpdate() override;

    void SetCameraSetting(const CamSetting& target);

  private:
    engine::Ref<engine::Camera> camera;
    // Jumps to the target instead of easing, for players who asked for reduced motion.
    bool cut_ = false;
};

}  // namespace game
