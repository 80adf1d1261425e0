#pragma once

#include "engine/Behaviour.h"
#include "engine/CanvasScaler.h"
#include "engine/Ref.h"

namespace game {

// Keeps the screen awake, and on screens squatter than a phone's (tablets) fits the canvas to the
// screen's height.
class CanvasSetting : public engine::Behaviour {
  public:
    engine::Ref<engine::CanvasScaler> MainCan;

    void Start() override;
};

}  // namespace game
