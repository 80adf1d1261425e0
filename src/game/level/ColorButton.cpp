/*
 * Handles a tap on a palette colour and passes the colour to the stroke controller in charge. A
 * flag level takes it at once; otherwise the reset button is shown, and a reward colour goes to an
 * advert offer while a plain one is applied. The offer is bound to one of two callbacks, each
 * granting the colour to the controller of its mode. The palette is found through the button's
 * parent, so the button must be a direct child of the ColorManager's object for a tap to close it.
 */
#include "game/level/ColorButton.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/World.h"
#include "game/core/Static.h"
#include "game/level/ColorManager.h"
#include "game/level/LevelManager.h"
#include "game/modes/MaskUIManager.h"
#include "game/services/AMAnalytics.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/GameAudio.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
void StopSound() {
    if (GameAudio::instance)
        GameAudio::instance->StopSound();
}

// May return null in either mode, so the caller tests it before use.
StrokeController* RunningController() {
    if (Static::IsMaskLevel())
        return StrokeController::maskMode.get();
    return LevelManager::instance.get();
}
}  // namespace

void ColorButton::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        // The Ref is tested on each click, so the callback does nothing once it is unset.
        button->onClick.Add([self = engine::Ref<ColorButton>(this)] {
            if (self)
                self->ApplyChangedColor();
        });
    }
}

void ColorButton::SetColorToImage() {
    if (auto* image = GetComponent<engine::Image>())
        image->SetColor(color);
}

engine::GameObject* ColorButton::ColorResetButton() {
    if (Static::IsMaskLevel())
        return MaskUIManager::instance ? MaskUIManager::instance->ColorResetbtn.get() : nullptr;
    return UIManager::instance ? UIManager::instance->ColorResetbtn.get() : nullptr;
}

ColorManager* ColorButton::Palette() const {
    engine::Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<ColorManager>() : nullptr;
}

void ColorButton::ClosePaletteAndPlayPick() {
    if (ColorManager* palette = Palette()) {
        palette->MarkChosen(color);
        palette->CloseAllButtons();
    }
    if (GameAudio::instance)
        GameAudio::instance->PlayColorPick();
}

void ColorButton::ApplyChangedColor() {
    LevelManager* level = LevelManager::instance.get();
    // Comes before the IsReward test, so a flag level never asks for an advert here.
    if (level && level->isFlagGame) {
        ClosePaletteAndPlayPick();
        level->ColorChosen(color);
        return;
    }
    if (engine::GameObject* reset = ColorResetButton(); reset && !reset->activeSelf())
        reset->SetActive(true);
    if (IsReward) {
        OfferRewardColor();
        return;
    }
    StopSound();
    ClosePaletteAndPlayPick();
    if (StrokeController* controller = RunningController())
        controller->ColorChosen(color);
}

void ColorButton::OfferRewardColor() {
    // The mode is read when the offer is made, so the callback bound here, and not a later check,
    // decides which controller receives the colour.
    AdsManager::Offer(Static::IsMaskLevel() ? AdsManager::Bind(*this, &ColorButton::ColorRewardMask)
                                            : AdsManager::Bind(*this, &ColorButton::ColorRrewrd));
}

void ColorButton::ColorRrewrd() {
    GrantRewardColor(LevelManager::instance.get());
}

void ColorButton::ColorRewardMask() {
    GrantRewardColor(StrokeController::maskMode.get());
}

void ColorButton::GrantRewardColor(StrokeController* controller) {
    // Once cleared, the next tap applies the colour without an offer.
    IsReward = false;
    StopSound();
    Static::isMarkerAllowed = true;
    if (controller)
        controller->ColorChosen(color);
    ClosePaletteAndPlayPick();
    // Only the child at index 0 is removed; anything that must outlast the grant has to come after
    // it.
    if (transform().childCount() > 0)
        engine::Destroy(transform().GetChild(0)->gameObject());
    if (AMAnalytics::inst)
        AMAnalytics::inst->ReportEvent(AnalyticsEvents::RewardedAdPlacement, AnalyticsEvents::ColorButton);
}

}  // namespace game
