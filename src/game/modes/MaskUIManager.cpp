/*
 * Handles the buttons and events of the mask-mode scene and passes the work on to the shared
 * screen, ad and paint code. A finished level goes through LevelComplete and then NextLevel, which
 * makes the level manager forget its progress, advances the stored level and loads the scene. A
 * skip takes the same steps from its reward method, but without the loading panel. The level
 * manager is set from outside, so it is tested before use and a missing one just drops that step.
 */
#include "game/modes/MaskUIManager.h"

#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/SingleInstance.h"
#include "engine/World.h"
#include "game/core/PictureKeeping.h"
#include "game/core/Preferences.h"
#include "game/core/SceneNames.h"
#include "game/core/Static.h"
#include "game/core/Strings.h"
#include "game/modes/MaskLevelManager.h"
#include "game/modes/MaskPaintManager.h"
#include "game/modes/RemoteLevelOrder.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/RemoteConfigManager.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/RateUsPanel.h"
#include "game/ui/ScreenFlow.h"

namespace game {

namespace {
constexpr float kModeOfferDelay = 1.0f;
constexpr float kRatingDelay = 0.2f;
constexpr float kLoadingSeconds = 2.0f;
// The stored level at which the flag invitation opens.
constexpr int kFlagPopupLevel = 4;
}  // namespace

void MaskUIManager::Awake() {
    if (!engine::ClaimSingleInstance(instance, *this))
        return;
    engine::Application::SetTargetFrameRate(1000);
}

void MaskUIManager::Start() {
    ScreenFlow::StartScreen(*this);
    StartCoroutine(OfferRoutine());
    OpenFlagPopupOnce();
}

engine::Routine MaskUIManager::OfferRoutine() {
    co_await engine::WaitForSeconds{kModeOfferDelay};
    ScreenFlow::ModeOffer(gameObject());
}

void MaskUIManager::OpenFlagPopupOnce() {
    // The level has to be exactly 4: a player who is already at 5 no longer gets the invitation.
    // Instance is tested before the remote switch is read.
    if (Preferences::Level() != kFlagPopupLevel || !RemoteConfigManager::Instance ||
        !RemoteConfigManager::useFlagPopup || !IsFlagPopup()) {
        return;
    }
    // Stored on opening, not only on closing, so leaving the game with the invitation still open
    // does not bring it back.
    Preferences::SetFlagPopup(1);
    ScreenFlow::SetActive(flagPopup, true);
}

void MaskUIManager::FlagPopup(bool state) {
    ScreenFlow::SetActive(flagPopup, state);
    if (!state)
        Preferences::SetFlagPopup(1);
}

bool MaskUIManager::IsFlagPopup() const {
    return Preferences::FlagPopup() == 0;
}

void MaskUIManager::LevelComplete() {
    ScreenFlow::ShowCompletion(*this);
    if (ScreenFlow::IsThirdLevel() && !PictureKeeping::ColouringAgain())
        StartCoroutine(RatingCheck());
}

engine::Routine MaskUIManager::RatingCheck() {
    co_await engine::WaitForSeconds{kRatingDelay};
    if (rateUsPanel)
        rateUsPanel->CheckRateusPanel();
}

void MaskUIManager::NextLevel() {
    // A picture coloured again ends here, before the stored level is advanced.
    if (ScreenFlow::FinishColourAgainOnNext())
        return;
    if (levelManager)
        levelManager->ForgetProgress();
    ScreenFlow::AdvanceLevel(levelCount);
    PlayClick();
    // The stored level picks the scene: more mask levels, or the main mode after the last one.
    StartCoroutine(SetLoading(&Static::LoadScene, kLoadingSeconds));
}

// Both parameters are taken by value because the coroutine outlives the caller's statement; its
// frame keeps the action alive during the wait. With the remote switch off there is no panel and
// no delay, and the action runs directly.
engine::Routine MaskUIManager::SetLoading(std::function<void()> action, float delay) {
    if (RemoteConfigManager::Instance && RemoteConfigManager::useLoadingOnNext) {
        ScreenFlow::SetActive(loadingPanel, true);
        co_await engine::WaitForSeconds{delay};
    }
    action();
}

void MaskUIManager::RestartScene() {
    ScreenFlow::RestartLevel(levelManager.get());
}

void MaskUIManager::SkipLevel() {
    PlayClick();
    AdsManager::Offer(AdsManager::Bind(*this, &MaskUIManager::RewardForSkipLevel));
}

void MaskUIManager::RewardForSkipLevel() {
    if (levelManager)
        levelManager->ForgetProgress();
    // The report reads the stored level after AdvanceLevel has run, and is left out when that call
    // returns false.
    if (ScreenFlow::AdvanceLevel(levelCount))
        ScreenFlow::ReportPlacement(AnalyticsEvents::SkipLevel, std::to_string(Preferences::Level()));
    Static::LoadScene();
}

void MaskUIManager::TickBtnPressed() {
    ScreenFlow::PlayDone();
    if (levelManager && levelManager->paintController)
        levelManager->paintController->NextCard();
    ScreenFlow::SetActive(tickBtn, false);
    if (ColorResetbtn && ColorResetbtn->activeSelf())
        ColorResetbtn->SetActive(false);
}

void MaskUIManager::ColorReset() {
    if (levelManager && levelManager->paintController)
        levelManager->paintController->AvoidCurrentColor();
}

void MaskUIManager::PrivacyBtnFunc() {
    ScreenFlow::OpenPrivacyPolicy();
}

void MaskUIManager::PlayClick() {
    ScreenFlow::PlayClick();
}

void MaskUIManager::Vibrate(long milliseconds) {
    ScreenFlow::Vibrate(milliseconds);
}

void MaskUIManager::LevelNumberText(int number) {
    LocalizedText::Show(levelNumberText.get(), TextKeys::Level, std::to_string(number));
}

void MaskUIManager::SetLevelImage(int index) {
    // An index outside the table leaves the present picture in place: with 3 sprites, 0 to 2 are
    // accepted and -1 or 3 are ignored.
    if (levelImage && index >= 0 && index < static_cast<int>(levelSprites.size())) {
        levelImage->SetSprite(levelSprites[static_cast<std::size_t>(index)]);
    }
}

void MaskUIManager::SetLevelSprites() {
    const auto order = RemoteLevelOrder::For(static_cast<std::size_t>(levelCount), "level pictures");
    if (!order)
        return;
    // For checked the order against levelCount, but Apply walks levelSprites. With 10 levels and
    // 12 pictures it would read order[10], past the end, so the sizes must match first.
    if (levelSprites.size() != order->size()) {
        engine::Debug::Log(
            "Remote level order ignored for the level pictures: " + std::to_string(levelSprites.size()) +
            " pictures for " + std::to_string(order->size()) + " levels");
        return;
    }
    // Order {2, 0, 1} turns pictures A, B, C into C, A, B and leaves A, B, C in currentOrder. A
    // second call would permute the reordered list again, so this belongs once per loaded table.
    RemoteLevelOrder::Apply(*order, levelSprites, currentOrder);
}

void MaskUIManager::HoldTextObjectState(bool state) {
    ScreenFlow::SetActive(holdTextObject, state);
}

void MaskUIManager::MagicModeOpen() {
    engine::SceneManager::LoadScene(SceneNames::GameMagic);
}

}  // namespace game
