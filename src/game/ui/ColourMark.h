#pragma once

#include "game/ui/AccessFollower.h"

namespace game {

// A colour mark (on a palette swatch or on a hint): its picture on the same object is drawn only
// while the player has colour marks switched on.
class ColourMark : public AccessFollower {
  protected:
    void ApplyAccess() override;
};

}  // namespace game
