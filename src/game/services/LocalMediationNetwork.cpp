/*
 * Simulates a mediation network by moving each advert unit from loading to ready to shown and
 * raising the base class events on the way. Initialise must have finished before a load is
 * accepted, and a unit must be ready before it is shown. Delays go through the service dispatcher,
 * while playing is left to the advert source. Both routes hold the network weakly, so it has to be
 * owned by a shared_ptr for its notices to arrive.
 */
#include "game/services/LocalMediationNetwork.h"

#include "engine/Debug.h"
#include "game/services/ServiceDispatcher.h"

namespace game {

namespace {

// Made-up demand sources that win the impressions in turn.
constexpr const char* kDemandSources[] = {"Brightwave Exchange", "Northpine Bidding", "Harbor Video"};

const MediationAdNetwork::ErrorInfo kNoFill{204, "No Fill"};
const MediationAdNetwork::ErrorInfo kNotInitialised{-5603, "SDK not initialised"};
const MediationAdNetwork::ErrorInfo kNotReady{-24, "Ad not ready"};
const MediationAdNetwork::ErrorInfo kDisplayFailed{-23, "Fullscreen ad failed to display"};

}  // namespace

// The weak pointer is locked when the notice is due, so a network destroyed in the meantime is not
// touched.
void LocalMediationNetwork::Deliver(float delaySeconds, std::function<void(LocalMediationNetwork&)> notice) {
    ServiceDispatcher::Post(delaySeconds, [self = weak_from_this(), notice = std::move(notice)] {
        if (auto network = self.lock())
            notice(*network);
    });
}

void LocalMediationNetwork::Initialise() {
    // Without a key no initialised event follows, and later loads are answered with
    // kNotInitialised.
    if (sdkKey_.empty()) {
        engine::Debug::LogError("Local mediation network: no SDK key given (setting ads.mediation.sdkKey)");
        return;
    }
    Deliver(LocalAdvertSource::kInitialiseSeconds, [](LocalMediationNetwork& network) {
        network.initialised_ = true;
        network.initialised.Invoke();
    });
}

void LocalMediationNetwork::LoadRewarded(const std::string& adUnitId) {
    if (!initialised_) {
        Deliver(0.0f, [adUnitId](LocalMediationNetwork& network) {
            network.rewardedLoadFailed.Invoke(adUnitId, kNotInitialised);
        });
        return;
    }
    // One advert per unit: a second request while one loads or waits is the same request.
    if (IsLoading(adUnitId) || IsRewardedReady(adUnitId))
        return;
    loading_.insert(adUnitId);
    Deliver(LocalAdvertSource::kLoadSeconds,
            [adUnitId](LocalMediationNetwork& network) { network.FinishLoad(adUnitId); });
}

void LocalMediationNetwork::FinishLoad(const std::string& adUnitId) {
    // Cleared before the events are raised, so a listener that retries inside the failure notice
    // is not turned away by IsLoading.
    loading_.erase(adUnitId);
    if (!source_.fills()) {
        rewardedLoadFailed.Invoke(adUnitId, kNoFill);
        return;
    }
    // Marked ready before the event, so a listener can show the advert straight from it.
    ready_.insert(adUnitId);
    rewardedLoaded.Invoke(AdInfo{adUnitId, {}, "REWARDED", 0.0});
}

MediationAdNetwork::AdInfo LocalMediationNetwork::Impression(const std::string& adUnitId) {
    // The counter runs over all units together: impressions 0, 1 and 2 take the three sources in
    // order, and impression 3 starts over with the first.
    const char* demandSource = kDemandSources[impressions_++ % std::size(kDemandSources)];
    return AdInfo{adUnitId, demandSource, "REWARDED", LocalAdvertSource::NextRevenue()};
}

void LocalMediationNetwork::ShowRewarded(const std::string& adUnitId) {
    if (!IsRewardedReady(adUnitId)) {
        AdInfo info{adUnitId, {}, "REWARDED", 0.0};
        Deliver(0.0f, [info](LocalMediationNetwork& network) {
            network.rewardedDisplayFailed.Invoke(kNotReady, info);
        });
        return;
    }
    // An advert is spent once shown. Removing it first makes a second show fail as not ready and
    // lets the unit load its next advert while this one plays.
    ready_.erase(adUnitId);
    // Taken once, because each call draws a new revenue and advances the demand source; the
    // notices below must all describe the same impression.
    const AdInfo info = Impression(adUnitId);
    // Wraps a sender into a callback without arguments that holds its own copy of the impression
    // and does nothing if the network is gone.
    auto notice = [self = weak_from_this(), info](auto send) {
        return [self, info, send] {
            if (auto network = self.lock())
                send(*network, info);
        };
    };
    source_.Play(muted_,
                 {notice([](LocalMediationNetwork& n, const AdInfo& i) { n.revenuePaid.Invoke(i); }),
                  notice([](LocalMediationNetwork& n, const AdInfo& i) {
                      n.rewardReceived.Invoke(Reward{"reward", 1}, i);
                  }),
                  notice([](LocalMediationNetwork& n, const AdInfo& i) { n.rewardedHidden.Invoke(i); }),
                  notice([](LocalMediationNetwork& n, const AdInfo& i) {
                      n.rewardedDisplayFailed.Invoke(kDisplayFailed, i);
                  })});
}

}  // namespace game
