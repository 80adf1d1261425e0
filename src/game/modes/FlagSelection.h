#pragma once

#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace game {

// The flag selection panel of the level screens: one button per flag, each showing the flag before
// or after completion and, while the flag is locked, a lock cover that offers it for a rewarded
// advert. Choosing a flag plays it in the flag scene.
class FlagSelection : public engine::Behaviour {
  public:
    // Flags every player may play from the start.
    static constexpr std::array<int, 6> alwaysUnlocked = {0, 1, 2, 4, 6, 9};

    // The panel itself.
    engine::Ref<engine::GameObject> flagSelection;
    // One per flag, in flag order; child 0 is the flag image, child 1 the lock cover.
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<engine::SpritePtr> incompleteLvlSprites;
    std::vector<engine::SpritePtr> completeLvlSprites;

    void Start() override;

    // Opens the panel and reports the opening.
    void FlagSelectionOpened();
    void LoadFlagLevel(int index);
    // The reward of a lock cover's advert.
    void UnlockFlagLevel(int index);
    // The lock cover's offer: a rewarded advert whose reward unlocks the flag.
    void OfferFlagUnlock(int index);
    void SetIsComingFlagPopup();
    // Refreshes every flag button from the stored marks.
    void CheckFlagLevelUnlock();

  private:
    // Child `child` of flag button `index`, when both exist.
    engine::GameObject* ButtonChild(int index, int child) const;
};

}  // namespace game
