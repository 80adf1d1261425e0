/*
 * Drives the flag scene's screen and the ways out of it. The loader fills in levelManager, through
 * which the tick and colour reset reach the paint controller. LevelComplete only changes the
 * screen; the completion mark is written by NextLevel or the skip reward, both of which first have
 * the level forget its progress. Returning to the selection sets a static flag and loads a scene,
 * so that FlagSelection can reopen its panel.
 */
#include "game/modes/FlagManager.h"

#include <string>

#include "engine/Application.h"
#include "engine/SingleInstance.h"
#include "engine/World.h"
#include "game/core/AdCaller.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/core/Strings.h"
#include "game/level/LevelManager.h"
#include "game/level/PaintController.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/GameAudio.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/ScreenFlow.h"

namespace game {

void FlagManager::Awake() {
    // An instance that fails to claim inst stops here, so it does not replace FlagScreen::current.
    if (!engine::ClaimSingleInstance(inst, *this))
        return;
    FlagScreen::current = this;
    engine::Application::SetTargetFrameRate(1000);
}

void FlagManager::Start() {
    if (GameAudio::instance)
        GameAudio::instance->PlayBGM();
    // These flags are static and outlive a scene change, so values left by another mode are
    // cleared here.
    AdCaller::ispaint = false;
    AdCaller::isMegaLevel = false;
}

void FlagManager::LevelComplete() {
    ScreenFlow::SetActive(completePanel, true);
    ScreenFlow::SetActive(uiPanel, false);
    if (GameAudio::instance)
        GameAudio::instance->PlayLevelComplete();
    ScreenFlow::Celebrate(particles);
    if (bgPanel)
        bgPanel->SetSprite(bgCompleteSprite);
}

void FlagManager::Vibrate(long milliseconds) {
    ScreenFlow::Vibrate(milliseconds);
}

void FlagManager::NextLevel() {
    // When this handles the press, the level's progress and the completion mark are left alone.
    if (ScreenFlow::FinishColourAgainOnNext())
        return;
    if (levelManager)
        levelManager->ForgetProgress();
    MarkFlagComplete();
    PlayClick();
    ReturnToSelection();
}

// Leaves without forgetting the level's progress or marking the flag complete.
void FlagManager::BackPressed() {
    PlayClick();
    ReturnToSelection();
}

void FlagManager::RestartScene() {
    ScreenFlow::RestartLevel(levelManager.get());
}

void FlagManager::SkipLevel() {
    PlayClick();
    AdsManager::Offer(AdsManager::Bind(*this, &FlagManager::RewardForSkipLevel));
}

// A paid skip finishes the flag for the player: it is marked complete and the selection comes back,
// so the player moves on to another flag. The main level sequence is left alone.
void FlagManager::RewardForSkipLevel() {
    if (levelManager)
        levelManager->ForgetProgress();
    // Read before MarkFlagComplete sets the mark; read afterwards, it would be false and the
    // placement would go unreported.
    const bool firstTime = Preferences::GetFlagLevelComplete(Static::flagLevelIndex) != 1;
    MarkFlagComplete();
    if (firstTime)
        ScreenFlow::ReportPlacement(
            AnalyticsEvents::SkipLevel,
            AnalyticsEvents::FlagLevelStage + std::to_string(Static::flagLevelIndex + 1));
    ReturnToSelection();
}

void FlagManager::TickBtnPressed() {
    ScreenFlow::PlayDone();
    if (levelManager && levelManager->paintController)
        levelManager->paintController->NextCard();
    ScreenFlow::SetActive(tickBtn, false);
}

void FlagManager::ColorReset() {
    if (levelManager && levelManager->paintController)
        levelManager->paintController->AvoidCurrentColor();
}

void FlagManager::LevelNumberText(int number) {
    LocalizedText::Show(levelNumberText.get(), TextKeys::Level, std::to_string(number));
}

// An index outside levelSprites keeps the current image.
void FlagManager::SetLevelImage(int index) {
    if (levelImage && index >= 0 && index < static_cast<int>(levelSprites.size()))
        levelImage->SetSprite(levelSprites[static_cast<std::size_t>(index)]);
}

void FlagManager::HoldTextObjectState(bool state) {
    ScreenFlow::SetActive(holdTextObject, state);
}

void FlagManager::PlayClick() {
    ScreenFlow::PlayClick();
}

// The event goes out only while the mark is not yet 1, so finishing or skipping a completed flag
// does not report it again. Index 3 is reported as level 4.
void FlagManager::MarkFlagComplete() {
    if (Preferences::GetFlagLevelComplete(Static::flagLevelIndex) == 1)
        return;
    Static::FlagLevelCompleteEvent(Static::flagLevelIndex + 1);
    Preferences::SetFlagLevelComplete(Static::flagLevelIndex);
}

void FlagManager::ReturnToSelection() {
    // Set before the load, because FlagSelection::Start reads it to reopen the panel.
    Static::keepFlagSelectionActive = true;
    Static::LoadScene();
}

}  // namespace game
