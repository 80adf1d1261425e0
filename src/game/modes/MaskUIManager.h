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

class MaskLevelManager;
class RateUsPanel;

// Screen controller of the mask-mode scene: level number and picture, the completion screen, next,
// restart, skip, the flag invitation and the links to the other screens. Its presence tells shared
// components that the running scene plays mask-mode levels.
class MaskUIManager : public engine::Behaviour {
  public:
    static inline engine::Ref<MaskUIManager> instance;

    // Set by the level loader.
    engine::Ref<MaskLevelManager> levelManager;
    int levelCount = 0;
    engine::Ref<engine::Text> levelNumberText;
    engine::Ref<engine::Image> levelImage;
    // One picture per level table entry, in table order.
    std::vector<engine::SpritePtr> levelSprites;
    // levelSprites as they were before the remote order was applied.
    std::vector<engine::SpritePtr> currentOrder;
    engine::Ref<engine::GameObject> uiPanel;
    engine::Ref<engine::GameObject> completePanel;
    // Confirms the current colour group; shown by the colouring controller.
    engine::Ref<engine::GameObject> tickBtn;
    // The colour-reset button, shown by the palette.
    engine::Ref<engine::GameObject> ColorResetbtn;
    // The hold-to-draw hint, shown by the pen.
    engine::Ref<engine::GameObject> holdTextObject;
    engine::Ref<engine::GameObject> particles;
    engine::Ref<engine::GameObject> flasheffect;
    engine::Ref<engine::Image> sp;
    engine::Color _color = engine::Color::white();
    engine::Ref<RateUsPanel> rateUsPanel;
    engine::Ref<engine::GameObject> loadingPanel;
    // The invitation to the flag levels.
    engine::Ref<engine::GameObject> flagPopup;
    // Galleries reopened when a side mode asks for it on return.
    engine::Ref<engine::GameObject> galleryPanel;
    engine::Ref<engine::GameObject> magicGallery;
    // Panels that suspend marker input while open.
    engine::Ref<engine::GameObject> gallery;
    engine::Ref<engine::GameObject> megalvlUnlockPanel;
    engine::Ref<engine::GameObject> settingsPanel;
    engine::Ref<engine::GameObject> skinShopPanel;
    std::vector<engine::Ref<engine::GameObject>> objectsToCheck;
    // Lock badge the palette puts on its reward colour.
    engine::Template lockObj;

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
    // True when no entry of objectsToCheck is active in the scene.
    bool AreObjectsInActive() const;
    engine::Routine SetLoading(std::function<void()> action, float delay);

    // Reward method of the skip offer.
    void RewardForSkipLevel();

  private:
    engine::Routine OfferRoutine();
    engine::Routine RatingCheck();
    void OpenFlagPopupOnce();
};

}  // namespace game
