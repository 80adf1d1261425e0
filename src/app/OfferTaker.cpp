/*
 * Picks the next rewarded offer to tap from the buttons on screen. Wanted tries the offers in a
 * fixed order and returns the first one not yet taken, but records nothing itself. The caller has
 * to report the tap through Tapped, or the same button is offered again. Taken offers are
 * forgotten when the level number changes, while the opened shop is remembered for the life of the
 * object.
 */
#include "app/OfferTaker.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/core/Preferences.h"
#include "game/level/ColorButton.h"
#include "game/services/LocalAdvertPanel.h"
#include "game/services/LocalConsentPanel.h"
#include "game/ui/RateUsPanel.h"

namespace app {

namespace {

constexpr const char* kSkipButton = "Skip";
constexpr const char* kFlyButton = "Fly Button";
constexpr const char* kShopOpener = "Skin Shop";
constexpr const char* kSkinButton = "Skin Button";
constexpr const char* kAdvertOverlay = "Advert";

}  // namespace

engine::Button* OfferTaker::Wanted() {
    const int levelNumber = game::Preferences::LevelNumber();
    // The separate flag makes the first call count as a new level even when its number equals the
    // initial 0. The set holds bare addresses, which later objects may reuse, so it is emptied
    // here.
    if (!levelSeen_ || levelNumber != levelNumber_) {
        levelSeen_ = true;
        levelNumber_ = levelNumber;
        tapped_.clear();
    }
    if (ScreenCovered())
        return nullptr;
    if (engine::Button* skin = Untaken(AdvertSkin()))
        return skin;
    if (engine::Button* colour = Untaken(RewardColour()))
        return colour;
    if (engine::Button* fly = Untaken(NamedButton(kFlyButton)))
        return fly;
    // Levels 4, 8 and 12 qualify, and so would a level number of 0.
    if (levelNumber_ % kSkipEvery == 0)
        if (engine::Button* skip = Untaken(NamedButton(kSkipButton)))
            return skip;
    // The opener needs no check against the tapped set, which is emptied with each level; its own
    // flag lasts longer.
    if (!shopOpened_)
        return NamedButton(kShopOpener);
    return nullptr;
}

void OfferTaker::Tapped(const engine::Button& button) {
    tapped_.insert(&button.gameObject());
    if (button.gameObject().name() == kShopOpener)
        shopOpened_ = true;
}

bool OfferTaker::ScreenCovered() const {
    const game::RateUsPanel* rating = game::RateUsPanel::inst.get();
    // An advert or consent panel counts as soon as one is found, but the rating prompt's object
    // may exist while hidden, so its panel must also be active.
    return engine::FindObjectOfType<game::LocalAdvertPanel>() ||
           engine::FindObjectOfType<game::LocalConsentPanel>() ||
           (rating && rating->rateusPanel && rating->rateusPanel->activeInHierarchy());
}

engine::Button* OfferTaker::Untaken(engine::Button* button) const {
    // Null passes straight through, so a lookup that found nothing can be wrapped without a check.
    return button && !tapped_.contains(&button->gameObject()) ? button : nullptr;
}

engine::Button* OfferTaker::NamedButton(const char* name) const {
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>())
        if (button->gameObject().name() == name && button->IsInteractable())
            return button;
    return nullptr;
}

engine::Button* OfferTaker::RewardColour() const {
    for (game::ColorButton* swatch : engine::FindObjectsOfType<game::ColorButton>()) {
        if (!swatch->IsReward)
            continue;
        engine::Button* button = swatch->gameObject().GetComponent<engine::Button>();
        // A reward swatch whose button is missing or not interactable is passed over, and the
        // search goes on to the next.
        if (button && button->IsInteractable())
            return button;
    }
    return nullptr;
}

// The overlay of a locked advert skin in an open skin shop.
engine::Button* OfferTaker::AdvertSkin() const {
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
        const engine::Transform* parent = button->transform().parent();
        if (button->gameObject().name() == kAdvertOverlay && parent &&
            parent->gameObject().name() == kSkinButton && button->IsInteractable())
            return button;
    }
    return nullptr;
}

}  // namespace app
