#pragma once

#include <memory>
#include <set>
#include <string>

#include "game/services/LocalAdvertSource.h"
#include "game/services/MediationAdNetwork.h"

namespace game {

// Stand-in mediation network: initialises once it has an SDK key, loads one rewarded advert per
// unit after a short delay and plays it on the advert panel, answering as the mode says.
class LocalMediationNetwork : public MediationAdNetwork,
                              public std::enable_shared_from_this<LocalMediationNetwork> {
  public:
    explicit LocalMediationNetwork(LocalAdMode mode) : source_(mode, "LocalMediation") {}

    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void Initialise() override;
    void LoadRewarded(const std::string& adUnitId) override;
    bool IsRewardedReady(const std::string& adUnitId) const override { return ready_.count(adUnitId) != 0; }
    void ShowRewarded(const std::string& adUnitId) override;
    void SetMuted(bool muted) override { muted_ = muted; }
    bool muted() const override { return muted_; }

    bool IsLoading(const std::string& adUnitId) const { return loading_.count(adUnitId) != 0; }

  private:
    void Deliver(float delaySeconds, std::function<void(LocalMediationNetwork&)> notice);
    void FinishLoad(const std::string& adUnitId);
    AdInfo Impression(const std::string& adUnitId);

    LocalAdvertSource source_;
    std::string sdkKey_;
    bool initialised_ = false;
    bool muted_ = false;
    std::set<std::string> loading_;
    std::set<std::string> ready_;
    int impressions_ = 0;
};

}  // namespace game
