#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace game {

// A frame-rate label, refreshed every refresh seconds (every frame when refresh is 0).
class ShowFPS : public engine::Behaviour {
  public:
    float timer = 0.0f;
    float refresh = 0.0f;
    engine::Ref<engine::Text> m_Text;
    float avgFrameRate = 0.0f;

    void Update() override;
};

}  // namespace game
