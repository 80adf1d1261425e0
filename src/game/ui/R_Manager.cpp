/*
 * Runs the store review as one coroutine: make the service, request the flow, wait, launch it with
 * the info received and wait again. The callbacks write to a shared Answer, which the coroutine
 * checks once a frame.
 */
#include "game/ui/R_Manager.h"

#include "game/services/LocalStoreReview.h"

namespace game {

namespace {

using ReviewErrorCode = StoreReviewService::ReviewErrorCode;

// What an asynchronous store call has answered so far; shared with its callback, which may come
// after this object is gone.
struct Answer {
    bool done = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    StoreReviewService::ReviewInfo info;
};

}  // namespace

R_Manager::ReviewManagerFactory R_Manager::createReviewManager = [] {
    return std::make_shared<LocalStoreReview>();
};

void R_Manager::Start() {
    StartCoroutine(RequestReviews());
}

engine::Routine R_Manager::RequestReviews() {
    // An empty factory, or one that returns null, ends the routine without a prompt.
    _reviewManager = createReviewManager ? createReviewManager() : nullptr;
    if (!_reviewManager)
        co_return;
    auto request = std::make_shared<Answer>();
    _reviewManager->RequestReviewFlow(
        [request](ReviewErrorCode error, const StoreReviewService::ReviewInfo& info) {
            *request = {true, error, info};
        });
    // If the callback has already run inside the call, done is set and no frame is spent waiting.
    while (!request->done)
        co_await engine::NextFrame{};
    if (request->error != ReviewErrorCode::NoError)
        co_return;

    _playReviewInfo = request->info;
    auto launch = std::make_shared<Answer>();
    _reviewManager->LaunchReviewFlow(*_playReviewInfo, [launch](ReviewErrorCode error) {
        launch->done = true;
        launch->error = error;
    });
    while (!launch->done)
        co_await engine::NextFrame{};
    _playReviewInfo.reset();
}

}  // namespace game
