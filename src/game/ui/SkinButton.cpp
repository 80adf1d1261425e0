/*
 * Passes a tap on one skin to the shop by its index. CheckAdBlocker hides the overlay of an
 * unlocked skin, or shows it and ties it to Rewarded, whose offer leads to SetUnlockedState.
 */
#include "game/ui/SkinButton.h"

#include "engine/Button.h"
#include "game/core/Preferences.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/RewardedVideoAdCaller.h"
#include "game/ui/ScreenFlow.h"
#include "game/ui/SkinShop.h"

namespace game {

void SkinButton::SelectMarker() {
    if (skinShop)
        skinShop->SelectedMarker(index);
}

void SkinButton::SetSkinShop(SkinShop& shop) {
    skinShop = &shop;
}

void SkinButton::UnSelected() {
    ScreenFlow::SetActive(selectedImg, false);
}

void SkinButton::SetLockedState() {
    ScreenFlow::SetActive(adBtn, true);
}

void SkinButton::CheckAdBlocker() {
    if (Preferences::GetMarkerUnlock(index) != 0) {
        ScreenFlow::SetActive(adBtn, false);
        return;
    }
    SetLockedState();
    CreateRewardedAd();
}

void SkinButton::CreateRewardedAd() {
    if (!videoAdCaller) {
        // A caller already on this object is reused, so a second component is not added beside it.
        auto* existing = GetComponent<RewardedVideoAdCaller>();
        videoAdCaller = existing ? existing : &gameObject().AddComponent<RewardedVideoAdCaller>();
    }
    videoAdCaller->isChildRew = true;
    auto* overlay = adBtn ? adBtn->GetComponent<engine::Button>() : nullptr;
    // Each call adds one more click handler; SkinShop reaches this once for each button it makes.
    if (overlay)
        overlay->onClick.Add([self = engine::Ref<SkinButton>(this)] {
            if (self)
                self->Rewarded();
        });
}

void SkinButton::Rewarded() {
    AdsManager::Offer(AdsManager::Bind(*this, &SkinButton::SetUnlockedState));
}

void SkinButton::SetUnlockedState() {
    // Stored first, so a later CheckAdBlocker finds the skin unlocked and keeps the overlay
    // hidden.
    Preferences::SetMarkerUnlock(index);
    ScreenFlow::SetActive(adBtn, false);
    SelectMarker();
    ScreenFlow::ReportPlacement(AnalyticsEvents::PenSelection);
}

}  // namespace game
