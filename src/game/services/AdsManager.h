#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "game/core/GameSettings.h"
#include "game/services/GameStatisticsService.h"
#include "game/services/MediationAdNetwork.h"

namespace game {

// The one service every rewarded offer goes through: initialises the mediation network, keeps
// a rewarded advert loaded (with up to three retries after failures), shows it for an offer and
// runs the offer's reward when the network reports it earned. Reports advert revenue. One live
// instance, kept across scenes.
class AdsManager : public engine::Behaviour {
  public:
    // A reward method; runs only when a network reports an earned reward.
    using Rewarded = std::function<void()>;

    static inline engine::Ref<AdsManager> instance;
    static inline std::string RewardedAdUnitId;

    std::string sdkKey = GameSettings::Text("ads.mediation.sdkKey");
    std::string RewardedAdUnitId_Android = GameSettings::Text("ads.mediation.rewardedUnit");
    int rewardRequestTime = 0;
    int adType = GameStatisticsService::Undefined;
    Rewarded rewarded;

    // The offer every screen makes: nothing when "AdsStop" is set or no instance exists, otherwise
    // the handler goes to ShowRewardedAd. When no advert shows ("AdsStop" or "MaxAdStop" set, no
    // instance, nothing loaded) it raises noVideo, so the screen can say so.
    static void Offer(const Rewarded& handler);
    static inline engine::Event<> noVideo;
    // A reward handler that calls method on component while the component is alive.
    template <typename T>
    static Rewarded Bind(T& component, void (T::*method)()) {
        return [target = engine::Ref<T>(component), method] {
            if (target)
                (target.get()->*method)();
        };
    }

    AdsManager();
    void Awake() override;

    void ShowRewardedAd(Rewarded _reward);
    bool getTheWatchVideo() const;
    bool IsVideoLoaded() const;
    // A rewarded advert would show now (the memory switches allow it and one is loaded).
    bool CanShowRewarded() const;
    void RequestVideo();
    void MuteAudio();
    void SelfDestroy();
    bool initialised() const { return initialised_; }

  private:
    void LoadAds();
    void LoadRewardedAd();
    void OnInitialised();
    void OnLoaded();
    void OnLoadFailed(const MediationAdNetwork::ErrorInfo& error);
    void OnDisplayFailed(const MediationAdNetwork::ErrorInfo& error);
    void OnHidden();
    void OnRewardReceived();
    void OnRevenuePaid(const MediationAdNetwork::AdInfo& info);

    bool initialised_ = false;
};

}  // namespace game
