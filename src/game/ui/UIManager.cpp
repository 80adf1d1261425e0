/*
 * Connects the main scene's buttons and panels to the level, advert, preference and analytics
 * code. Start prepares the screen and schedules two delayed offers, the mode offer and the flying
 * skin. Skipping a level and unlocking the flying skin each take two steps: a button method makes
 * an advert offer and binds a reward method, which does the actual work. Scene references are
 * mostly tested before use, because many of them may be unset.
 */
#include "game/ui/UIManager.h"

#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SingleInstance.h"
#include "engine/World.h"
#include "game/core/LogLines.h"
#include "game/core/PictureKeeping.h"
#include "game/core/Preferences.h"
#include "game/core/SceneNames.h"
#include "game/core/Strings.h"
#include "game/level/LevelManager.h"
#include "game/level/PaintController.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/RemoteConfigManager.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/RateUsPanel.h"
#include "game/ui/ScreenFlow.h"
#include "game/ui/SkinShop.h"

namespace game {

namespace {

constexpr float kModeOfferDelay = 1.0f;
constexpr float kRatingDelay = 0.2f;
constexpr float kLoadingSeconds = 2.0f;
// The flying-skin offer appears a little after the screen, at a time drawn in this range.
constexpr float kFlyDelayMin = 0.75f;
constexpr float kFlyDelayMax = 1.0f;
constexpr int kFlyDelaySteps = 1000;

}  // namespace

UIManager::UIManager() {
    RegisterMethod("FlyActive", &UIManager::FlyActive);
}

void UIManager::Awake() {
    // An object that fails to claim the instance leaves the frame rate alone.
    if (!engine::ClaimSingleInstance(instance, *this))
        return;
    engine::Application::SetTargetFrameRate(1000);
}

void UIManager::Start() {
    ScreenFlow::StartScreen(*this);
    StartCoroutine(_megaLevel());
    // Turns a whole-number draw into a fraction of the delay range: a draw of 500 gives 0.5, so
    // the offer comes after 0.75 + 0.25 * 0.5 = 0.875 seconds.
    float step = static_cast<float>(engine::Random::Range(0, kFlyDelaySteps + 1)) / kFlyDelaySteps;
    Invoke("FlyActive", kFlyDelayMin + (kFlyDelayMax - kFlyDelayMin) * step);
}

engine::Routine UIManager::_megaLevel() {
    co_await engine::WaitForSeconds{kModeOfferDelay};
    ScreenFlow::ModeOffer(gameObject());
}

// Takes the flying-skin button away as soon as one of the listed panels is open. Closing the panel
// does not bring it back here; FlyActive is what shows it.
void UIManager::Update() {
    if (!flyBtn || !flyBtn->activeSelf())
        return;
    for (const auto* panel : {&settingsPanel, &skinShopPanel, &gallery, &megalvlUnlockPanel}) {
        if (*panel && (*panel)->activeInHierarchy()) {
            flyBtn->SetActive(false);
            return;
        }
    }
}

void UIManager::LevelComplete() {
    ScreenFlow::ShowCompletion(*this);
    // The rating prompt belongs to a first pass through the third level, not to colouring a
    // finished picture again.
    if (ScreenFlow::IsThirdLevel() && !PictureKeeping::ColouringAgain())
        StartCoroutine(_rateUsPanel());
}

engine::Routine UIManager::_rateUsPanel() {
    co_await engine::WaitForSeconds{kRatingDelay};
    if (rateUsPanel)
        rateUsPanel->CheckRateusPanel();
}

void UIManager::NextLevel() {
    // A true result means that the colour-again case has been dealt with, so the level must not
    // advance as well.
    if (ScreenFlow::FinishColourAgainOnNext())
        return;
    if (levelManager)
        levelManager->ForgetProgress();
    ScreenFlow::AdvanceLevel(levelCount);
    PlayClick();
    StartCoroutine(SetLoading(&ScreenFlow::ReloadActiveScene, kLoadingSeconds));
}

// Runs action in either case; the loading panel and the wait come first only when remote config is
// present and asks for them. The function is taken by value so that it lives in the coroutine's
// frame across the wait.
engine::Routine UIManager::SetLoading(std::function<void()> action, float delay) {
    if (RemoteConfigManager::Instance && RemoteConfigManager::useLoadingOnNext) {
        ScreenFlow::SetActive(loadingPanel, true);
        co_await engine::WaitForSeconds{delay};
    }
    action();
}

void UIManager::RestartScene() {
    ScreenFlow::RestartLevel(levelManager.get());
}

void UIManager::SkipLevel() {
    PlayClick();
    AdsManager::Offer(AdsManager::Bind(*this, &UIManager::RewardForSkipLevel));
}

void UIManager::RewardForSkipLevel() {
    if (levelManager)
        levelManager->ForgetProgress();
    // The level is reported only if AdvanceLevel returns true, and is read after the advance. The
    // scene reloads either way.
    if (ScreenFlow::AdvanceLevel(levelCount))
        ScreenFlow::ReportPlacement(AnalyticsEvents::SkipLevel, std::to_string(Preferences::Level()));
    ScreenFlow::ReloadActiveScene();
}

// Offers the lowest-numbered locked skin, on the third level only. With skins 1 and 2 unlocked and
// 3 locked, it offers 3; with none locked, the button is not shown.
void UIManager::FlyActive() {
    if (!ScreenFlow::IsThirdLevel() || !skinShop)
        return;
    int skins = static_cast<int>(skinShop->skinSprites.size());
    // Starts at 1, so skin 0 is never offered.
    for (int skin = 1; skin < skins; ++skin) {
        if (Preferences::GetMarkerUnlock(skin) != 0)
            continue;
        if (flynbtn_sp)
            flynbtn_sp->SetSprite(skinShop->skinSprites[static_cast<std::size_t>(skin)]);
        // Set before the button appears, because Reward_UnlockFly reads it to know which skin to
        // grant.
        index = skin;
        ScreenFlow::SetActive(flyBtn, true);
        engine::Debug::Log(LogLines::ColorActive);
        return;
    }
}

void UIManager::UnlockFly() {
    AdsManager::Offer(AdsManager::Bind(*this, &UIManager::Reward_UnlockFly));
}

void UIManager::Reward_UnlockFly() {
    // The skin may have been unlocked since the offer was made; then nothing is applied or
    // reported twice.
    if (Preferences::GetMarkerUnlock(index) != 0)
        return;
    ScreenFlow::SetActive(flyBtn, false);
    if (skinShop)
        skinShop->SlectForSingle(index);
    // The selection is stored here too, so it is kept even when skinShop is unset.
    Preferences::SetMarkerSelectedIndex(index);
    Preferences::SetMarkerUnlock(index);
    ScreenFlow::ReportPlacement(AnalyticsEvents::FlyingSkin);
}

void UIManager::TickBtnPressed() {
    ScreenFlow::PlayDone();
    if (levelManager && levelManager->paintController)
        levelManager->paintController->NextCard();
    ScreenFlow::SetActive(tickBtn, false);
    if (ColorResetbtn && ColorResetbtn->activeSelf())
        ColorResetbtn->SetActive(false);
}

void UIManager::ColorReset() {
    if (levelManager && levelManager->paintController)
        levelManager->paintController->AvoidCurrentColor();
}

void UIManager::Vibrate(long milliseconds) {
    ScreenFlow::Vibrate(milliseconds);
}

void UIManager::PlayClick() {
    ScreenFlow::PlayClick();
}

void UIManager::HoldTextObjectState(bool state) {
    ScreenFlow::SetActive(holdTextObject, state);
}

void UIManager::LevelNumberText(int number) {
    LocalizedText::Show(levelNumberText.get(), TextKeys::Level, std::to_string(number));
}

// An index outside levelSprites leaves the current picture: with 5 sprites, 0 to 4 are accepted.
void UIManager::SetLevelImage(int spriteIndex) {
    if (!levelImage || spriteIndex < 0 || spriteIndex >= static_cast<int>(levelSprites.size()))
        return;
    levelImage->SetSprite(levelSprites[static_cast<std::size_t>(spriteIndex)]);
}

void UIManager::PrivacyBtnFunc() {
    ScreenFlow::OpenPrivacyPolicy();
}

void UIManager::MagicModeOpen() {
    engine::SceneManager::LoadScene(SceneNames::GameMagic);
}

}  // namespace game
