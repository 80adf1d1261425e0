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

class LevelManager;
class SkinShop;

// Screen controller of the main-mode scene: the completion screen, next, restart, skip, the
// flying-skin offer, the colour-group buttons and the links to the other screens.
class UIManager : public engine::Behaviour, public LevelScreenPanels {
  public:
    static inline engine::Ref<UIManager> instance;

    engine::Ref<LevelManager> levelManager;
    engine::Ref<engine::GameObject> flyBtn;
    engine::Ref<engine::Image> flynbtn_sp;
    // The skin the fly button offers.
    int index = 0;
    engine::Ref<SkinShop> skinShop;

    UIManager();
    void Awake() override;
    void Start() override;
    void Update() override;

    void LevelComplete();
    void NextLevel();
    void RestartScene();
    void SkipLevel();
    void TickBtnPressed();
    void ColorReset();
    void FlyActive();
    void UnlockFly();
    void Vibrate(long milliseconds);
    void PlayClick();
    void HoldTextObjectState(bool state);
    void LevelNumberText(int number);
    void SetLevelImage(int spriteIndex);
    void PrivacyBtnFunc();
    void MagicModeOpen();
    engine::Routine SetLoading(std::function<void()> action, float delay);

    // Reward methods of the skip and flying-skin offers.
    void RewardForSkipLevel();
    void Reward_UnlockFly();

  private:
    engine::Routine _megaLevel();
    engine::Routine _rateUsPanel();
};

}  // namespace game
