/*
 * Declares the one-shot rewarded advert, whose two flags decide whether it may still be shown.
 * Neither flag is cleared again, so another showing needs a new object.
 */
#pragma once

#include <memory>
#include <string>

#include "game/services/FallbackRewardedAd.h"
#include "game/services/LocalAdvertSource.h"

namespace game {

// One advert of the local fallback network: shown at most once, gone once destroyed.
class LocalFallbackRewardedAd : public FallbackRewardedAd,
                                public std::enable_shared_from_this<LocalFallbackRewardedAd> {
  public:
    LocalFallbackRewardedAd(std::shared_ptr<LocalAdvertSource> source, std::string responseId)
        : source_(std::move(source)), responseId_(std::move(responseId)) {}

    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Show(std::function<void(const Reward&)> onReward) override;
    // Blocks later shows and nothing else: an advert already playing keeps sending its notices
    // while a shared owner holds this object.
    void Destroy() override { destroyed_ = true; }
    std::string ResponseInfo() const override;

  private:
    // Shared ownership keeps the source available to this advert for as long as the advert exists.
    std::shared_ptr<LocalAdvertSource> source_;
    std::string responseId_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace game
