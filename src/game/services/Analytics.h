#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace game {

// Starts the progression analytics service on creation. One live instance, kept across scenes.
class Analytics : public engine::Behaviour {
  public:
    static inline engine::Ref<Analytics> instance;

    void Awake() override;
};

}  // namespace game
