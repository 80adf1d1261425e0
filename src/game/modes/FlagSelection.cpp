/*
 * Manages the flag panel, from unlock marks to starting a flag. Start reopens the panel on return
 * from a flag, grants the free flags and then redraws the buttons from Preferences. A locked flag
 * goes through OfferFlagUnlock, whose reward calls UnlockFlagLevel; a chosen one goes through
 * LoadFlagLevel, which leaves its index in Static for the flag scene.
 */
#include "game/modes/FlagSelection.h"

#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "game/core/Preferences.h"
#include "game/core/SceneNames.h"
#include "game/core/Static.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/ScreenFlow.h"

namespace game {

namespace {
constexpr int kImageChild = 0;
constexpr int kLockChild = 1;
}  // namespace

void FlagSelection::Start() {
    // Both flags work once: they are cleared after this test, so a later Start does not act on old
    // values. Coming from the popup keeps the panel from being opened here.
    if (Static::keepFlagSelectionActive && !Static::isComingFromFlagPopup)
        ScreenFlow::SetActive(flagSelection, true);
    Static::keepFlagSelectionActive = false;
    Static::isComingFromFlagPopup = false;
    // Granted before the refresh below, so these flags are drawn without a lock cover.
    for (int index : alwaysUnlocked)
        Preferences::SetFlagLevelUnlock(index);
    CheckFlagLevelUnlock();
}

void FlagSelection::FlagSelectionOpened() {
    ScreenFlow::SetActive(flagSelection, true);
    Static::DesignEvent(AnalyticsEvents::FlagSectionOpen);
}

void FlagSelection::LoadFlagLevel(int index) {
    Static::flagLevelIndex = index;
    engine::SceneManager::LoadScene(SceneNames::FlagGame);
}

// Stores the unlock and updates this one button's cover, without redrawing the rest of the panel.
void FlagSelection::UnlockFlagLevel(int index) {
    Preferences::SetFlagLevelUnlock(index);
    if (engine::GameObject* lock = ButtonChild(index, kLockChild))
        lock->SetActive(false);
    ScreenFlow::ReportPlacement(AnalyticsEvents::FlagSelection);
}

void FlagSelection::OfferFlagUnlock(int index) {
    ScreenFlow::PlayClick();
    // The reward may arrive after this panel is gone, so the callback holds a Ref and checks it
    // instead of relying on a bare this.
    AdsManager::Offer([self = engine::Ref<FlagSelection>(this), index] {
        if (self)
            self->UnlockFlagLevel(index);
    });
}

void FlagSelection::SetIsComingFlagPopup() {
    Static::isComingFromFlagPopup = true;
}

void FlagSelection::CheckFlagLevelUnlock() {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        const auto sprite = static_cast<std::size_t>(i);
        if (engine::GameObject* image = ButtonChild(i, kImageChild)) {
            // Flag i uses entry i of the chosen list; a list too short for it leaves the current
            // image.
            const auto& sprites =
                Preferences::GetFlagLevelComplete(i) == 1 ? completeLvlSprites : incompleteLvlSprites;
            auto* picture = image->GetComponent<engine::Image>();
            if (picture && sprite < sprites.size())
                picture->SetSprite(sprites[sprite]);
        }
        if (engine::GameObject* lock = ButtonChild(i, kLockChild))
            lock->SetActive(Preferences::GetFlagLevelUnlock(i) != 1);
    }
}

// Gives null for a bad index, an unset button or a missing child, so callers test the result
// before use.
engine::GameObject* FlagSelection::ButtonChild(int index, int child) const {
    if (index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[static_cast<std::size_t>(index)])
        return nullptr;
    engine::Transform& button = buttons[static_cast<std::size_t>(index)]->transform();
    if (child >= button.childCount())
        return nullptr;
    return &button.GetChild(child)->gameObject();
}

}  // namespace game
