#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "game/services/StoreReviewService.h"

namespace game {

// Asks the store for its review prompt once, on the first frame of its object.
class R_Manager : public engine::Behaviour {
  public:
    using ReviewManagerFactory = std::function<std::shared_ptr<StoreReviewService>()>;
    // Makes the review manager; the local stand-in unless a real store's adapter or a test sets one.
    static ReviewManagerFactory createReviewManager;

    void Start() override;

  private:
    engine::Routine RequestReviews();

    std::shared_ptr<StoreReviewService> _reviewManager;
    std::optional<StoreReviewService::ReviewInfo> _playReviewInfo;
};

}  // namespace game
