/*
 * Opens the rating prompt while no answer is stored, and turns a star tap into one of two delayed
 * closing routines. A star tap or a refusal stores the answer, after which CheckRateusPanel
 * returns at once. The object outlives scene loads and is reached through inst.
 */
#include "game/ui/RateUsPanel.h"

#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "game/core/StoreKeys.h"

namespace game {

namespace {

constexpr const char* kAnsweredKey = StoreKeys::RateUs;
constexpr float kLowRatingDelay = 0.5f;

}  // namespace

void RateUsPanel::Awake() {
    inst = this;
    engine::DontDestroyOnLoad(gameObject());
}

void RateUsPanel::CheckRateusPanel() {
    if (engine::PlayerPrefs::GetInt(kAnsweredKey) != 0)
        return;
    if (rateusPanel)
        rateusPanel->SetActive(true);
}

void RateUsPanel::OnStarClick(int stars) {
    selectedStars = stars;
    for (std::size_t i = 0; i < starImages.size(); ++i) {
        // Star i is lit when i < stars: a tap on 3 lights indexes 0 to 2 and turns the others off.
        if (starImages[i])
            starImages[i]->SetActive(static_cast<int>(i) < stars);
    }
    if (stars >= 4) {
        StartCoroutine(HighRating());
    } else {
        StartCoroutine(LowRating());
    }
    // Stored at the tap, not at the close, so the answer holds even if the delayed routine is cut
    // off.
    engine::PlayerPrefs::SetInt(kAnsweredKey, 1);
}

void RateUsPanel::OpenURLDelayed() {
    StartCoroutine(HighRating());
}

engine::Routine RateUsPanel::HighRating() {
    if (reviewManager)
        reviewManager->SetActive(true);
    co_await engine::WaitForSeconds{delayInSeconds};
    ClosePanel();
}

engine::Routine RateUsPanel::LowRating() {
    co_await engine::WaitForSeconds{kLowRatingDelay};
    ClosePanel();
    if (!thanks)
        co_return;
    thanks->SetActive(true);
    co_await engine::WaitForSeconds{kThanksSeconds};
    if (thanks)
        thanks->SetActive(false);
}

void RateUsPanel::nothanksFun() {
    ClosePanel();
    engine::PlayerPrefs::SetInt(kAnsweredKey, 1);
}

void RateUsPanel::ClosePanel() {
    if (rateusPanel)
        rateusPanel->SetActive(false);
    if (nothanksgb)
        nothanksgb->Rebind();
}

}  // namespace game
