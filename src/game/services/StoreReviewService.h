#pragma once

#include <functional>
#include <string>

namespace game {

// The store's in-app review prompt: request a review flow (which yields review information or
// an error code), then launch the flow with that information. The store decides whether its
// dialog actually shows. Completions are delivered on the main thread.
class StoreReviewService {
  public:
    enum class ReviewErrorCode { NoError = 0, PlayStoreNotFound, InvalidRequest, ErrorUnknown };

    // What a successful request hands back for the launch; used once.
    struct ReviewInfo {
        std::string token;
    };

    using RequestDone = std::function<void(ReviewErrorCode error, const ReviewInfo& info)>;
    using LaunchDone = std::function<void(ReviewErrorCode error)>;

    virtual ~StoreReviewService() = default;
    virtual void RequestReviewFlow(RequestDone done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) = 0;
};

}  // namespace game
