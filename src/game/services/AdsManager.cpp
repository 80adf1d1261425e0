/*
 * Drives rewarded adverts from network start to reward. Awake schedules LoadAds, which starts the
 * network; its completion subscribes the advert callbacks and makes the first load. From then on
 * the callbacks keep the cycle going: a hidden, failed or rewarded advert leads to another load.
 * Offer and ShowRewardedAd store the handler that OnRewardReceived runs later, so only the latest
 * stored handler can be paid out.
 */
#include "game/services/AdsManager.h"

#include "engine/Debug.h"
#include "engine/SingleInstance.h"
#include "engine/World.h"
#include "game/core/LogLines.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/Services.h"
#include "game/services/WhileAlive.h"

namespace game {

namespace {

constexpr float kStartDelaySeconds = 0.01f;
constexpr float kRetryDelaySeconds = 5.0f;
// Retries after a run of failed loads; the initial load comes on top.
constexpr int kMaxRetries = 3;

}  // namespace

AdsManager::AdsManager() {
    // Invoke finds these methods by name, so the strings must match the ones passed in Awake and
    // OnLoadFailed.
    RegisterMethod("LoadAds", &AdsManager::LoadAds);
    RegisterMethod("LoadRewardedAd", &AdsManager::LoadRewardedAd);
}

void AdsManager::Offer(const Rewarded& handler) {
    bool shows = false;
    if (Preferences::AdsStop() == 0 && instance) {
        Services::Call([&] {
            // Read before the show, because showing may use up the loaded advert. ShowRewardedAd
            // is called even when this is false, and then decides for itself whether to keep the
            // handler.
            shows = instance->CanShowRewarded();
            instance->ShowRewardedAd(handler);
        });
    }
    if (!shows) {
        engine::Debug::Log("No rewarded video to show");
        noVideo.Invoke();
    }
}

void AdsManager::Awake() {
    if (!engine::ClaimSingleInstance(instance, *this))
        return;
    engine::DontDestroyOnLoad(gameObject());
    Invoke("LoadAds", kStartDelaySeconds);
}

void AdsManager::LoadAds() {
    // Too little memory: the network is never started in this run.
    if (Preferences::MaxAdStop() == 1)
        return;
    // The load, show and ready calls all read the static id, so it has to be filled before the
    // network starts.
    RewardedAdUnitId = RewardedAdUnitId_Android;
    MediationAdNetwork& network = Services::mediation();
    // Subscribed before Initialise, so a completion raised during that call is not missed.
    network.initialised.Add(WhileAlive(*this, &AdsManager::OnInitialised));
    Services::Call([&] {
        network.SetSdkKey(sdkKey);
        network.Initialise();
    });
}

void AdsManager::OnInitialised() {
    initialised_ = true;
    using Info = MediationAdNetwork::AdInfo;
    using Error = MediationAdNetwork::ErrorInfo;
    MediationAdNetwork& network = Services::mediation();
    // The advert callbacks are in place before the first load below, so its result reaches them.
    // The small lambdas drop the arguments that the handlers do not use.
    network.rewardedLoaded.Add(WhileAlive(*this, [](AdsManager& m, const Info&) { m.OnLoaded(); }));
    network.rewardedLoadFailed.Add(WhileAlive(
        *this, [](AdsManager& m, const std::string&, const Error& error) { m.OnLoadFailed(error); }));
    network.rewardedHidden.Add(WhileAlive(*this, [](AdsManager& m, const Info&) { m.OnHidden(); }));
    network.rewardedDisplayFailed.Add(
        WhileAlive(*this, [](AdsManager& m, const Error& error, const Info&) { m.OnDisplayFailed(error); }));
    network.rewardReceived.Add(WhileAlive(
        *this, [](AdsManager& m, const MediationAdNetwork::Reward&, const Info&) { m.OnRewardReceived(); }));
    network.revenuePaid.Add(WhileAlive(*this, &AdsManager::OnRevenuePaid));
    LoadRewardedAd();
}

void AdsManager::LoadRewardedAd() {
    engine::Debug::Log(LogLines::RewardedLoadingStart);
    MuteAudio();
    Services::Call([] { Services::mediation().LoadRewarded(RewardedAdUnitId); });
}

void AdsManager::OnLoaded() {
    engine::Debug::Log(LogLines::RewardedLoaded);
    // A success ends the run of failures, so the next run has its full number of retries again.
    rewardRequestTime = 0;
}

void AdsManager::OnLoadFailed(const MediationAdNetwork::ErrorInfo& error) {
    engine::Debug::Log(LogLines::RewardedLoadFailed + error.Describe());
    // Starting from 0, the first three failures raise the count to 1, 2 and 3 and each schedules a
    // retry; the fourth schedules nothing. The count then stays at 3 until a load succeeds or a
    // reward arrives, so a load started elsewhere in the meantime gets no retry if it fails.
    if (rewardRequestTime < kMaxRetries) {
        ++rewardRequestTime;
        Invoke("LoadRewardedAd", kRetryDelaySeconds);
    }
}

void AdsManager::OnDisplayFailed(const MediationAdNetwork::ErrorInfo& error) {
    engine::Debug::Log(LogLines::RewardedShowFailed + error.Describe());
    // The failed advert is spent; without a new one every later offer would do nothing.
    LoadRewardedAd();
}

void AdsManager::OnHidden() {
    engine::Debug::Log(LogLines::RewardedHidden);
    LoadRewardedAd();
}

void AdsManager::OnRewardReceived() {
    engine::Debug::Log(LogLines::EarnedReward);
    rewardRequestTime = 0;
    LoadRewardedAd();
    // Calling an empty std::function throws, so a reward that arrives with no handler stored is
    // skipped.
    if (rewarded)
        Services::Call(rewarded);
}

void AdsManager::ShowRewardedAd(Rewarded _reward) {
    Services::Call([&] {
        // With the switch set, the handler already stored is left untouched.
        if (Preferences::MaxAdStop() != 0)
            return;
        // Stored before the advert shows, because the reward comes back through OnRewardReceived,
        // which takes no handler of its own.
        rewarded = std::move(_reward);
        if (!IsVideoLoaded())
            return;
        // The settings may have changed since the advert loaded.
        MuteAudio();
        // OnRevenuePaid passes this on to the statistics service; until the first show it is
        // Undefined.
        adType = GameStatisticsService::Reward;
        Services::mediation().ShowRewarded(RewardedAdUnitId);
        Static::GA_RewardedEventMediation("");
    });
}

bool AdsManager::IsVideoLoaded() const {
    // The flag is tested first, so the network is not asked about adverts before it has reported
    // itself initialised.
    return initialised_ && Services::mediation().IsRewardedReady(RewardedAdUnitId);
}

bool AdsManager::getTheWatchVideo() const {
    return IsVideoLoaded();
}

bool AdsManager::CanShowRewarded() const {
    return Preferences::MaxAdStop() == 0 && IsVideoLoaded();
}

void AdsManager::RequestVideo() {
    // Before initialisation a request is dropped without loss, since OnInitialised makes the first
    // load itself. An advert that is already loaded is kept.
    if (initialised_ && !Services::mediation().IsRewardedReady(RewardedAdUnitId))
        LoadRewardedAd();
}

void AdsManager::MuteAudio() {
    // "Audio" is never written by the settings, so the player's own switches count too: with sound
    // and music both off the advert is silent as well.
    const bool muted =
        Preferences::Audio() == 0 || (Preferences::SoundState() == 0 && Preferences::MusicState() == 0);
    Services::Call([muted] { Services::mediation().SetMuted(muted); });
}

void AdsManager::SelfDestroy() {
    // Cleared before the object is destroyed, so from here on Offer finds no instance and raises
    // noVideo.
    instance.Reset();
    engine::Destroy(gameObject());
}

// Reports one payment to the event, attribution and statistics services, with the same revenue
// figure in each.
void AdsManager::OnRevenuePaid(const MediationAdNetwork::AdInfo& info) {
    const std::string platform = GameSettings::Text("ads.mediation.platform");
    Services::Call([&] {
        Services::events().LogEvent(AnalyticsEvents::AdImpression,
                                    {{AnalyticsEvents::AdPlatform, platform},
                                     {AnalyticsEvents::AdSource, info.networkName},
                                     {AnalyticsEvents::AdUnitName, info.adUnitIdentifier},
                                     {AnalyticsEvents::AdFormat, info.adFormat},
                                     {AnalyticsEvents::Value, info.revenue},
                                     {AnalyticsEvents::Currency, "USD"}});
    });
    Services::Call([&] {
        // The last field joins format and unit, so format "F" and unit "u1" are sent as "F_u1".
        Services::attribution().TrackAdRevenue({GameSettings::Text("ads.mediation.attributionSource"),
                                                info.revenue, "USD", info.networkName,
                                                info.adFormat + "_" + info.adUnitIdentifier});
    });
    Services::Call([&] {
        Services::statistics().AdRevenueEvent(adType, GameSettings::Text("ads.mediation.provider"),
                                              info.adUnitIdentifier, info.revenue);
    });
}

}  // namespace game
