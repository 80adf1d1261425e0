#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

// The magic-picture gallery of the level screens: one button per picture, every picture open.
class MagicGallery : public engine::Behaviour {
  public:
    // One button per picture, in picture order; each opens its picture.
    std::vector<engine::Ref<engine::GameObject>> Btns;
    // One reward-unlock button per picture; hidden, since every picture is open.
    std::vector<engine::Ref<engine::GameObject>> RewBtn;

    // Opens every picture and hides the reward buttons.
    void OnEnable() override;

    // Opens picture `index` in "GameMagic"; the level screen reopens the gallery on return.
    void StartLevel(int index);
};

}  // namespace game
