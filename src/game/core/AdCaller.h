#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/core/RunState.h"

namespace game {

// Scene component that carries the colouring and mega flags every scratch card reads.
class AdCaller : public engine::Behaviour {
  public:
    static inline engine::Ref<AdCaller> instance;
    // The colouring phase of the current level has begun.
    static inline bool& ispaint = RunState::Current().ispaint;
    // A mega picture is being played.
    static inline bool& isMegaLevel = RunState::Current().isMegaLevel;

    void Awake() override;
};

}  // namespace game
