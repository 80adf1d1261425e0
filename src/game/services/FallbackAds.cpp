/*
 * Keeps a rewarded advert of the second network ready and turns its outcomes into a game reward
 * and revenue reports. Start initialises the network, and its completion requests the first
 * advert. A successful load stores the advert in the static rewardedAd and subscribes to its paid
 * and closed notices. Earning the reward runs the callback held by AdsManager and schedules
 * another request, and closing the advert requests one too. adType is set when an advert is shown
 * and read when its revenue is reported.
 */
#include "game/services/FallbackAds.h"

#include "engine/Debug.h"
#include "game/core/LogLines.h"
#include "game/core/Static.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/Services.h"
#include "game/services/WhileAlive.h"

namespace game {

namespace {

constexpr float kRequestAfterRewardSeconds = 0.1f;

}  // namespace

FallbackAds::FallbackAds() {
    // Invoke looks the method up by text, so this name has to match the one GrantReward passes.
    RegisterMethod("DelayRequest", &FallbackAds::DelayRequest);
}

void FallbackAds::Awake() {
    if (!instance)
        instance = this;
}

void FallbackAds::Start() {
    Services::Call([this] {
        FallbackAdNetwork& network = Services::fallback();
        network.SetiOSAppPauseOnBackground(true);
        network.Initialise(WhileAlive(*this, &FallbackAds::RequesRewardAd));
    });
}

void FallbackAds::RequesRewardAd() {
    // The old advert is dropped before the new load starts, so rewardedAd stays empty until Loaded
    // runs. A failed load leaves it empty, and the next ShowRewardAd call asks again.
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    engine::Debug::Log(LogLines::FallbackLoading);
    const std::string& unit = isTestIdOn ? testRewardedUnit : rewardID;
    Services::Call([&] {
        Services::fallback().LoadRewarded(
            unit, WhileAlive(*this, [](FallbackAds& ads, std::shared_ptr<FallbackRewardedAd> advert,
                                       const std::optional<FallbackAdNetwork::LoadError>& error) {
                if (error || !advert) {
                    engine::Debug::LogError(LogLines::FallbackLoadFailed +
                                            (error ? error->Describe() : std::string("no advert")));
                    return;
                }
                ads.Loaded(std::move(advert));
            }));
    });
}

void FallbackAds::Loaded(std::shared_ptr<FallbackRewardedAd> advert) {
    engine::Debug::Log(LogLines::FallbackLoaded + advert->ResponseInfo());
    rewardedAd = advert;
    advert->paid.Add(WhileAlive(*this, &FallbackAds::Paid));
    advert->fullScreenContentClosed.Add(WhileAlive(*this, &FallbackAds::RequesRewardAd));
}

void FallbackAds::ShowRewardAd() {
    // With nothing to show, the call only starts a load. The player has to ask again once it has
    // arrived.
    if (!rewardedAd || !rewardedAd->CanShowAd()) {
        RequesRewardAd();
        return;
    }
    adType = GameStatisticsService::Reward;
    Static::GA_RewardedEventFallback("");
    Services::Call([this] {
        rewardedAd->Show(WhileAlive(
            *this, [](FallbackAds& ads, const FallbackRewardedAd::Reward&) { ads.GrantReward(); }));
    });
}

void FallbackAds::GrantReward() {
    // With no AdsManager or no callback there is nothing to grant, but the next request is still
    // scheduled.
    if (AdsManager::instance && AdsManager::instance->rewarded)
        Services::Call(AdsManager::instance->rewarded);
    Invoke("DelayRequest", kRequestAfterRewardSeconds);
    engine::Debug::Log("Rewarded ad granted a reward.");
}

void FallbackAds::DelayRequest() {
    RequesRewardAd();
}

bool FallbackAds::HasRewardedAvaiable() {
    if (!rewardedAd)
        return false;
    if (!rewardedAd->CanShowAd())
        RequesRewardAd();
    // A new request drops the held advert, so there is nothing to show until it loads.
    return rewardedAd && rewardedAd->CanShowAd();
}

void FallbackAds::Paid(const FallbackRewardedAd::AdValue& value) {
    engine::Debug::Log(LogLines::FallbackPaid + std::to_string(value.valueMicros) + " " + value.currencyCode +
                       ".");
    // valueMicros counts millionths, so 12500 becomes 0.0125. The division is done in float, so
    // the double carries float precision only.
    const double amount = static_cast<double>(static_cast<float>(value.valueMicros) / 1000000.0f);
    Services::Call([&] {
        Services::attribution().TrackAdRevenue({GameSettings::Text("ads.fallback.attributionSource"), amount,
                                                "USD", std::nullopt, std::nullopt});
    });
    Services::Call([&] {
        Services::events().LogEvent(
            AnalyticsEvents::AdImpression,
            {{AnalyticsEvents::AdPlatform, GameSettings::Text("ads.fallback.platform")},
             {AnalyticsEvents::Value, amount},
             {AnalyticsEvents::Currency, "USD"}});
    });
    Services::Call([&] {
        Services::statistics().AdRevenueEvent(adType, GameSettings::Text("ads.fallback.provider"),
                                              GameStatisticsService::AdTypeName(adType), amount);
    });
}

}  // namespace game
