/*
 * Plays one rewarded advert through the shared advert source and turns the source's callbacks into
 * this object's events. Show refuses a second run, fixes the revenue, then hands over four
 * callbacks for payment, reward, close and failure. The advert must be owned by a shared_ptr, or
 * the payment and close notices find no object and are dropped.
 */
#include "game/services/LocalFallbackRewardedAd.h"

#include <cmath>

#include "engine/Debug.h"

namespace game {

std::string LocalFallbackRewardedAd::ResponseInfo() const {
    // The response describes the serving adapter, never the unit.
    return "{ ResponseId: " + responseId_ + ", Adapter: LocalFallbackAdapter }";
}

void LocalFallbackRewardedAd::Show(std::function<void(const Reward&)> onReward) {
    if (!CanShowAd()) {
        engine::Debug::LogError("Local fallback network: this rewarded advert cannot be shown again");
        return;
    }
    // Set before playing, so an advert that fails to show is used up too.
    shown_ = true;
    // Revenue is reported in millionths of a dollar: 0.0125 becomes 12500, rounded rather than cut
    // off.
    const auto micros = static_cast<std::int64_t>(std::llround(LocalAdvertSource::NextRevenue() * 1e6));
    auto self = weak_from_this();
    source_->Play(
        false,
        {[self, micros] {
             if (auto ad = self.lock())
                 ad->paid.Invoke(AdValue{micros, "USD"});
         },
         [onReward = std::move(onReward)] {
             // Does not look at self, so the reward is still granted once the advert object has
             // been released.
             onReward(Reward{"Reward", 1.0});
         },
         [self] {
             if (auto ad = self.lock())
                 ad->fullScreenContentClosed.Invoke();
         },
         [] { engine::Debug::LogError("Local fallback network: the rewarded advert failed to show"); }});
}

}  // namespace game
