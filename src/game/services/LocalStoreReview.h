#pragma once

#include "game/services/StoreReviewService.h"

namespace game {

// Stand-in for the store's review prompt: logs the request and the launch and completes each a
// short while later, with the error code it was set up to report for the request.
class LocalStoreReview : public StoreReviewService {
  public:
    explicit LocalStoreReview(ReviewErrorCode requestError = ReviewErrorCode::NoError);

    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) override;

    // A round trip to the store.
    static constexpr float kResponseSeconds = 0.25f;

  private:
    ReviewErrorCode requestError_;
    int requests_ = 0;
};

}  // namespace game
