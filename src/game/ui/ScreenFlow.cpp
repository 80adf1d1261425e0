/*
 * Holds the steps the level screens share as static functions with no state of their own: they
 * read and write the stored preferences, the one-shot flags in Static and the AdCaller flags.
 * Audio, analytics and panel references are tested before use, so a screen that lacks one skips
 * just that step. A picture being coloured again is kept out of level progress by asking
 * PictureKeeping first.
 */
#include "game/ui/ScreenFlow.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Mathf.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "game/core/Accessibility.h"
#include "game/core/AdCaller.h"
#include "game/core/GameSettings.h"
#include "game/core/PictureKeeping.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/core/StoreKeys.h"
#include "game/level/StrokeController.h"
#include "game/services/AMAnalytics.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/RemoteConfigManager.h"
#include "game/ui/GameAudio.h"
#include "game/ui/LevelScreenPanels.h"
#include "game/ui/Vibration.h"

namespace game {

namespace {

constexpr const char* kOfferKey = StoreKeys::Ispressed;
constexpr const char* kPlacementEvent = AnalyticsEvents::RewardedAdPlacement;

}  // namespace

void ScreenFlow::StartScreen(const LevelScreenPanels& screen) {
    if (GameAudio::instance)
        GameAudio::instance->PlayBGM();
    // At most one panel opens, in this order of precedence, and only the flag acted on is cleared.
    // If both gallery flags are set, the magic gallery waits for the next start.
    if (Static::keepGalleryActive) {
        Static::keepGalleryActive = false;
        SetActive(screen.galleryPanel, true);
    } else if (Static::keepMagicGalleryActive) {
        Static::keepMagicGalleryActive = false;
        SetActive(screen.magicGallery, true);
    } else if (Static::keepMyPicturesActive) {
        Static::keepMyPicturesActive = false;
        SetActive(screen.myPictures, true);
    }
    AdCaller::ispaint = false;
    AdCaller::isMegaLevel = false;
}

void ScreenFlow::ModeOffer(engine::GameObject& screen) {
    // Level() counts from 0, so a stored 3 gives 4 and qualifies. The saturating add keeps the
    // largest int from overflowing.
    bool qualifies = engine::Mathf::SaturatingAdd(Preferences::Level(), 1) % 4 == 0 &&
                     RemoteConfigManager::Instance && RemoteConfigManager::usePopup;
    if (qualifies) {
        // A nonzero flag means the offer was already made, so restarting the same level does not
        // repeat it.
        if (engine::PlayerPrefs::GetInt(kOfferKey) != 0)
            return;
        // Stored before the message goes out, so the offer counts as made even if no behaviour
        // takes it.
        engine::PlayerPrefs::SetInt(kOfferKey, 1);
        for (auto* behaviour : screen.GetComponents<engine::Behaviour>()) {
            // The search ends at the first behaviour that takes the message, so no second one
            // opens the offer.
            if (behaviour->SendMessage("InitMega"))
                return;
        }
        return;
    }
    // The flag set at stored level 3 is cleared at level 4, ready for level 7. It is also cleared
    // on a multiple of 4 while the popup is switched off.
    if (engine::PlayerPrefs::GetInt(kOfferKey) == 1)
        engine::PlayerPrefs::SetInt(kOfferKey, 0);
}

void ScreenFlow::ShowCompletion(const LevelScreenPanels& screen) {
    ShowCompletion(screen.completePanel, screen.sp, screen._color, screen.flasheffect, screen.uiPanel,
                   screen.particles);
}

void ScreenFlow::ShowCompletion(const engine::Ref<engine::GameObject>& completePanel,
                                const engine::Ref<engine::Image>& tinted, engine::Color tint,
                                const engine::Ref<engine::GameObject>& flash,
                                const engine::Ref<engine::GameObject>& uiPanel,
                                const engine::Ref<engine::GameObject>& particles) {
    SetActive(completePanel, true);
    if (tinted)
        tinted->SetColor(tint);
    SetActive(flash, true);
    SetActive(uiPanel, false);
    if (GameAudio::instance)
        GameAudio::instance->PlayLevelComplete();
    Celebrate(particles);
}

bool ScreenFlow::IsThirdLevel() {
    // Stored levels 2, 5 and 8 qualify, since Level() counts from 0.
    return engine::Mathf::SaturatingAdd(Preferences::Level(), 1) % 3 == 0;
}

bool ScreenFlow::FinishColourAgainOnNext() {
    if (!PictureKeeping::ColouringAgain())
        return false;
    PlayClick();
    PictureKeeping::FinishColourAgain();
    return true;
}

void ScreenFlow::RestartLevel(StrokeController* level) {
    // The progress goes before the reload, so the scene does not start with it.
    if (level)
        level->ForgetProgress();
    PlayClick();
    ReloadActiveScene();
}

bool ScreenFlow::AdvanceLevel(int levelCount) {
    // A kept picture played again is no step in the level sequence.
    if (PictureKeeping::ColouringAgain())
        return false;
    // LevelNumber goes on rising after the table ends, while Level stops at levelCount. With
    // levelCount 10, Level 9 becomes 10 and the result is true; the next call raises only
    // LevelNumber and returns false.
    Preferences::SetLevelNumber(engine::Mathf::SaturatingAdd(Preferences::LevelNumber(), 1));
    if (Preferences::Level() >= levelCount)
        return false;
    // Sent before Level moves, so the event carries the 1-based number of the level just finished.
    Static::GA_LevelCompleteEvent(Preferences::Level() + 1);
    // Plain addition is enough here: Level is below levelCount, so adding 1 cannot overflow.
    Preferences::SetLevel(Preferences::Level() + 1);
    return true;
}

void ScreenFlow::ReportPlacement(const std::string& key) {
    if (AMAnalytics::inst)
        AMAnalytics::inst->ReportEvent(kPlacementEvent, key);
}

void ScreenFlow::ReportPlacement(const std::string& key, const std::string& value) {
    if (AMAnalytics::inst)
        AMAnalytics::inst->ReportEvent(kPlacementEvent, key, value);
}

void ScreenFlow::PlayClick() {
    if (GameAudio::instance)
        GameAudio::instance->PlayClick();
}

void ScreenFlow::PlayDone() {
    if (GameAudio::instance)
        GameAudio::instance->PlayDone();
}

void ScreenFlow::Vibrate(long milliseconds) {
    if (Preferences::VibrateState() != 0)
        Vibration::Vibrate(milliseconds);
}

bool ScreenFlow::NoneActive(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    // A null reference counts as not active, and an empty list gives true.
    return std::none_of(objects.begin(), objects.end(),
                        [](const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); });
}

void ScreenFlow::OpenPrivacyPolicy() {
    engine::Application::OpenURL(GameSettings::Text("privacyPolicyUrl"));
}

void ScreenFlow::ReloadActiveScene() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
}

void ScreenFlow::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

void ScreenFlow::Celebrate(const engine::Ref<engine::GameObject>& particles) {
    // Reduced motion leaves the particles in the state they are in; it does not switch them off.
    if (!Accessibility::ReducedMotion())
        SetActive(particles, true);
}

}  // namespace game
