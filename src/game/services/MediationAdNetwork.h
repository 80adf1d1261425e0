#pragma once

#include <string>

#include "engine/Event.h"

namespace game {

// The mediation advert network that serves the rewarded offers. Notices are delivered on the
// main thread.
class MediationAdNetwork {
  public:
    // What the network tells about one advert impression.
    struct AdInfo {
        std::string adUnitIdentifier;
        std::string networkName;  // the demand source that filled it
        std::string adFormat;
        double revenue = 0.0;  // US dollars
    };
    struct ErrorInfo {
        int code = 0;
        std::string message;
        std::string Describe() const { return std::to_string(code) + " " + message; }
    };
    struct Reward {
        std::string label;
        int amount = 0;
    };

    virtual ~MediationAdNetwork() = default;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialise() = 0;
    virtual void LoadRewarded(const std::string& adUnitId) = 0;
    virtual bool IsRewardedReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewarded(const std::string& adUnitId) = 0;
    // The adverts' own sound.
    virtual void SetMuted(bool muted) = 0;
    virtual bool muted() const = 0;

    engine::Event<> initialised;
    engine::Event<const AdInfo&> rewardedLoaded;
    engine::Event<const std::string&, const ErrorInfo&> rewardedLoadFailed;
    engine::Event<const ErrorInfo&, const AdInfo&> rewardedDisplayFailed;
    engine::Event<const AdInfo&> rewardedHidden;
    engine::Event<const Reward&, const AdInfo&> rewardReceived;
    engine::Event<const AdInfo&> revenuePaid;
};

}  // namespace game
