#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "game/ui/LevelScreenPanels.h"

namespace game {

class MaskLevelManager;

// Screen controller of the mask-mode scene: level number and picture, the completion screen, next,
// restart, skip, the flag invitation and the links to the other screens. Its presence tells shared
// components that the running scene plays mask-mode levels.
class MaskUIManager : public engine::Behaviour, public LevelScreenPanels {
  public:
    static inline engine::Ref<MaskUIManager> instance;

    // Set by the level loader.
    engine::Ref<MaskLevelManager> levelManager;
    // levelSprites as they were before the remote order was applied.
    std::vector<engine::SpritePtr> currentOrder;

    void Awake() override;
    void Start() override;

    void LevelComplete();
    void NextLevel();
    void RestartScene();
    void SkipLevel();
    void TickBtnPressed();
    void ColorReset();
    void PrivacyBtnFunc();
    void PlayClick();
    void Vibrate(long milliseconds);
    void LevelNumberText(int number);
    void SetLevelImage(int index);
    // Puts levelSprites in the remote level order, when there is a valid one.
    void SetLevelSprites();
    void HoldTextObjectState(bool state);
    // Hiding the invitation records that it was seen.
    void FlagPopup(bool state);
    // True while the invitation has never been seen.
    bool IsFlagPopup() const;
    void MagicModeOpen();
    engine::Routine SetLoading(std::function<void()> action, float delay);

    // Reward method of the skip offer.
    void RewardForSkipLevel();

  private:
    engine::Routine OfferRoutine();
    engine::Routine RatingCheck();
    void OpenFlagPopupOnce();
};

}  // namespace game
