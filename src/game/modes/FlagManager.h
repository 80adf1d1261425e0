#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "game/level/FlagScreen.h"

namespace game {

class FlagLevelLoader;
class LevelManager;

// Screen controller of the flag scene: level number and flag picture, the group buttons, the
// completion screen, and leaving through next, back, restart or a paid skip.
class FlagManager : public FlagScreen {
  public:
    static inline engine::Ref<FlagManager> inst;

    engine::Ref<FlagLevelLoader> levelLoader;
    // The loaded level's stroke controller; its paintController colours the flag.
    engine::Ref<LevelManager> levelManager;
    // Number of flag levels, set by the loader.
    int levelCount = 0;
    engine::Ref<engine::Text> levelNumberText;
    engine::Ref<engine::Image> levelImage;
    // One picture per flag, in flag order.
    std::vector<engine::SpritePtr> levelSprites;
    // The in-level controls, hidden until the flag is loaded and again at completion.
    engine::Ref<engine::GameObject> uiPanel;
    engine::Ref<engine::GameObject> completePanel;
    engine::Ref<engine::GameObject> holdTextObject;
    engine::Ref<engine::GameObject> particles;
    // The background; it switches to bgCompleteSprite at completion.
    engine::Ref<engine::Image> bgPanel;
    engine::SpritePtr bgCompleteSprite;

    void Awake() override;
    void Start() override;

    void LevelComplete() override;
    void Vibrate(long milliseconds) override;
    void NextLevel();
    void BackPressed();
    void RestartScene();
    void SkipLevel();
    void TickBtnPressed();
    void ColorReset();
    void LevelNumberText(int number);
    void SetLevelImage(int index);
    void HoldTextObjectState(bool state);
    void PlayClick();

    // Reward method of the skip offer.
    void RewardForSkipLevel();

  private:
    // The flag counts as done: its completion mark, and its completion event the first time.
    static void MarkFlagComplete();
    // Back to the level screen, which reopens the flag selection.
    static void ReturnToSelection();
};

}  // namespace game
