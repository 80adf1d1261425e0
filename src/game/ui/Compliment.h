#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"

namespace game {

// A word of praise: each activation shows one of complimentSprites, picked at random, on compliment's
// sprite renderer; its animation ends by calling ResetFunc, which switches it off again.
class Compliment : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> compliment;
    std::vector<engine::SpritePtr> complimentSprites;

    Compliment();
    void OnEnable() override;
    void ResetFunc();
};

}  // namespace game
