/*
 * Answers review requests and launches after a fixed delay, running each callback inside
 * Services::Call. The callbacks capture copies and not this object, so they still run if it is
 * destroyed first.
 */
#include "game/services/LocalStoreReview.h"

#include <string>

#include "engine/Debug.h"
#include "game/services/ServiceDispatcher.h"
#include "game/services/Services.h"

namespace game {

LocalStoreReview::LocalStoreReview(ReviewErrorCode requestError) : requestError_(requestError) {}

void LocalStoreReview::RequestReviewFlow(RequestDone done) {
    engine::Debug::Log("Store review requested");
    // Successful requests are numbered from "local-review-1"; a failing one gets an empty token
    // and does not advance the counter.
    ReviewInfo info{requestError_ == ReviewErrorCode::NoError ? "local-review-" + std::to_string(++requests_)
                                                              : ""};
    ServiceDispatcher::Post(kResponseSeconds, [error = requestError_, info, done = std::move(done)] {
        Services::Call([&] { done(error, info); });
    });
}

// Reports NoError whatever token it is given.
void LocalStoreReview::LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) {
    engine::Debug::Log("Store review launched (" + info.token + ")");
    ServiceDispatcher::Post(kResponseSeconds, [done = std::move(done)] {
        Services::Call([&] { done(ReviewErrorCode::NoError); });
    });
}

}  // namespace game
