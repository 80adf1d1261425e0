#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"

namespace game {

class LevelScreenPanels;
class StrokeController;

// Steps the level screens (main and mask) share: starting the screen, the completion screen,
// advancing the stored level, the mode-selection offer, sounds, vibration and the privacy link.
class ScreenFlow {
  public:
    // Music, a requested gallery reopened, the colouring-phase flags of the scratch cards cleared.
    static void StartScreen(const LevelScreenPanels& screen);
    // The mode-selection offer, once per level whose number is a multiple of 4 (re-armed by the
    // next level that is not): runs "InitMega" on the screen's own mode-selection component.
    static void ModeOffer(engine::GameObject& screen);
    static void ShowCompletion(const LevelScreenPanels& screen);
    // The completion screen of any mode: the panel opens over a tinted picture with flash and particles,
    // the in-level controls go and the level-complete clip plays.
    static void ShowCompletion(const engine::Ref<engine::GameObject>& completePanel,
                               const engine::Ref<engine::Image>& tinted, engine::Color tint,
                               const engine::Ref<engine::GameObject>& flash,
                               const engine::Ref<engine::GameObject>& uiPanel,
                               const engine::Ref<engine::GameObject>& particles);
    // Levels whose 1-based index is a multiple of 3 ask for a rating and offer the flying skin.
    static bool IsThirdLevel();
    // LevelNumber += 1; while Level is inside the table, its completion event and Level += 1.
    // Returns whether Level moved.
    static bool AdvanceLevel(int levelCount);
    // "RewardedAdPlacement" with key (and value), when the placement analytics object exists.
    static void ReportPlacement(const std::string& key);
    static void ReportPlacement(const std::string& key, const std::string& value);
    static void PlayClick();
    static void PlayDone();
    static void Vibrate(long milliseconds);
    static bool NoneActive(const std::vector<engine::Ref<engine::GameObject>>& objects);
    static void OpenPrivacyPolicy();
    static void ReloadActiveScene();
    // Next on a kept picture being coloured again: the click, and play goes back to where it was
    // started. True when it was one, and the caller does nothing more.
    static bool FinishColourAgainOnNext();
    // Restart: the level's saved progress goes (level may be null), the click, the scene afresh.
    static void RestartLevel(StrokeController* level);
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
    // The completion confetti, unless the player asked for reduced motion.
    static void Celebrate(const engine::Ref<engine::GameObject>& particles);
};

}  // namespace game
