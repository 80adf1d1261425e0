#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace game {

// Screen controller of the mask-mode scene. Its presence tells shared components that the
// running scene plays mask-mode levels.
class MaskUIManager : public engine::Behaviour {
public:
    static inline engine::Ref<MaskUIManager> instance;

    void Awake() override;
};

}  // namespace game
