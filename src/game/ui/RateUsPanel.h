#pragma once

#include <vector>

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace game {

// The one-time rating prompt: one to five stars; four or five hand over to the store's review,
// anything else (or no thanks) just closes it. Any answer is final.
class RateUsPanel : public engine::Behaviour {
  public:
    static inline engine::Ref<RateUsPanel> inst;

    engine::Ref<engine::GameObject> rateusPanel;
    // The filled stars, first star first.
    std::vector<engine::Ref<engine::GameObject>> starImages;
    int selectedStars = 0;
    // Wait before closing after a high rating.
    float delayInSeconds = 0.15f;
    // The animated no-thanks control, reset whenever the prompt closes.
    engine::Ref<engine::Animator> nothanksgb;
    // Holds the review manager; activating it asks the store for its review prompt.
    engine::Ref<engine::GameObject> reviewManager;
    // A short thank-you shown once a rating of three stars or fewer has closed the prompt; may be unset.
    engine::Ref<engine::GameObject> thanks;
    static constexpr float kThanksSeconds = 1.6f;

    void Awake() override;

    void CheckRateusPanel();
    void OnStarClick(int stars);
    void nothanksFun();
    void OpenURLDelayed();

  private:
    engine::Routine HighRating();
    engine::Routine LowRating();
    void ClosePanel();
};

}  // namespace game
