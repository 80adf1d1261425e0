#pragma once

#include "engine/Behaviour.h"

namespace game {

// Starts the progression analytics service on its first frame.
class ProgressionAnalyticsInitialize : public engine::Behaviour {
  public:
    void Start() override;
};

}  // namespace game
