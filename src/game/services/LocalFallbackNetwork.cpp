/*
 * Answers initialise and load requests after fixed delays through ServiceDispatcher. A load ends
 * in either an advert or an error, and the advert shares the network's advert source.
 */
#include "game/services/LocalFallbackNetwork.h"

#include "game/services/LocalFallbackRewardedAd.h"
#include "game/services/ServiceDispatcher.h"

namespace game {

void LocalFallbackNetwork::Deliver(float delaySeconds, std::function<void()> completion) {
    ServiceDispatcher::Post(delaySeconds, [self = weak_from_this(), completion = std::move(completion)] {
        // A reply due after the network is destroyed is dropped.
        if (self.lock())
            completion();
    });
}

void LocalFallbackNetwork::Initialise(std::function<void()> done) {
    Deliver(LocalAdvertSource::kInitialiseSeconds, std::move(done));
}

void LocalFallbackNetwork::LoadRewarded(const std::string& adUnitId, LoadDone done) {
    // The number is taken at the request, so failed loads use one up too. The first load is
    // "local-1".
    std::string responseId = "local-" + std::to_string(++loads_);
    const bool validUnit = !adUnitId.empty();
    Deliver(LocalAdvertSource::kLoadSeconds,
            [source = source_, validUnit, responseId, done = std::move(done)] {
                // A missing unit id is reported ahead of the fill check, whatever the mode.
                if (!validUnit) {
                    done(nullptr, LoadError{1, "Invalid request: no ad unit id."});
                    return;
                }
                if (!source->fills()) {
                    done(nullptr, LoadError{3, "No fill."});
                    return;
                }
                done(std::make_shared<LocalFallbackRewardedAd>(source, responseId), std::nullopt);
            });
}

}  // namespace game
