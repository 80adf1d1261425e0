#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Event.h"

namespace game {

// One rewarded advert loaded by the fallback network. Notices are delivered on the main thread.
class FallbackRewardedAd {
  public:
    struct AdValue {
        std::int64_t valueMicros = 0;
        std::string currencyCode;
    };
    struct Reward {
        std::string type;
        double amount = 0.0;
    };

    virtual ~FallbackRewardedAd() = default;
    virtual bool CanShowAd() const = 0;
    // onReward runs when the player has earned the reward.
    virtual void Show(std::function<void(const Reward&)> onReward) = 0;
    virtual void Destroy() = 0;
    virtual std::string ResponseInfo() const = 0;

    engine::Event<const AdValue&> paid;
    engine::Event<> fullScreenContentClosed;
};

}  // namespace game
