#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace game {

// Start-up of the game statistics service; one live instance, kept across scenes.
class AdsIds : public engine::Behaviour {
public:
    static inline engine::Ref<AdsIds> instance;

    void Awake() override;
};

}  // namespace game
