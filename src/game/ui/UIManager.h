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

namespace game {

class LevelManager;
class RateUsPanel;
class SkinShop;

// Screen controller of the main-mode scene: the completion screen, next, restart, skip, the
// flying-skin offer, the colour-group buttons and the links to the other screens.
class UIManager : public engine::Behaviour {
  public:
    static inline engine::Ref<UIManager> instance;

    engine::Ref<LevelManager> levelManager;
    // Length of the main level table; bounds the advance of the stored level.
    int levelCount = 0;
    engine::Ref<engine::GameObject> particles;
    engine::Ref<RateUsPanel> rateUsPanel;
    // Panels that block marker input while open and hide the fly button.
    engine::Ref<engine::GameObject> gallery;
    engine::Ref<engine::GameObject> megalvlUnlockPanel;
    engine::Ref<engine::GameObject> settingsPanel;
    engine::Ref<engine::GameObject> skinShopPanel;
    engine::Ref<engine::GameObject> flagPopup;
    // Galleries reopened when a side mode asks for it on return.
    engine::Ref<engine::GameObject> galleryPanel;
    engine::Ref<engine::GameObject> magicGallery;
    std::vector<engine::Ref<engine::GameObject>> objectsToCheck;
    engine::Ref<engine::GameObject> uiPanel;
    engine::Ref<engine::GameObject> completePanel;
    engine::Ref<engine::GameObject> flasheffect;
    engine::Ref<engine::Image> sp;
    engine::Color _color = engine::Color::white();
    engine::Ref<engine::GameObject> tickBtn;
    engine::Ref<engine::GameObject> ColorResetbtn;
    engine::Ref<engine::GameObject> holdTextObject;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::Text> levelNumberText;
    engine::Ref<engine::Image> levelImage;
    std::vector<engine::SpritePtr> levelSprites;
    // Lock badge the palette puts on its reward colour.
    engine::Template lockObj;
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
    // True when no entry of objectsToCheck is active in the scene.
    bool AreObjectsInActive() const;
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
