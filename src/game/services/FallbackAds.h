#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/core/GameSettings.h"
#include "game/services/FallbackRewardedAd.h"
#include "game/services/GameStatisticsService.h"

namespace game {

// The second advert network, initialised on the first frame and kept with a rewarded advert
// loaded. Its reward grants the latest offer made through AdsManager. Public operations are for
// binding to controls.
class FallbackAds : public engine::Behaviour {
  public:
    static inline engine::Ref<FallbackAds> instance;
    static inline std::shared_ptr<FallbackRewardedAd> rewardedAd;

    bool isTestIdOn = GameSettings::Flag("ads.fallback.useTestUnit");
    std::string rewardID = GameSettings::Text("ads.fallback.rewardedUnit");
    std::string testRewardedUnit = GameSettings::Text("ads.fallback.testRewardedUnit");
    int adType = GameStatisticsService::Undefined;

    FallbackAds();
    void Awake() override;
    void Start() override;

    void RequesRewardAd();
    void ShowRewardAd();
    bool HasRewardedAvaiable();

  private:
    void DelayRequest();
    void Loaded(std::shared_ptr<FallbackRewardedAd> advert);
    void Paid(const FallbackRewardedAd::AdValue& value);
    void GrantReward();
};

}  // namespace game
