#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/ui/AccessFollower.h"

namespace game {

// Holds looping decorations (a pulse, a breathing animation) still while the player asks for reduced
// motion, by disabling the components that move them; they start again when the switch is off.
class StillWhenReduced : public AccessFollower {
  public:
    std::vector<engine::Ref<engine::Behaviour>> moving;

  protected:
    void ApplyAccess() override;
};

}  // namespace game
