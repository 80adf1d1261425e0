/*
 * Ties a rewarded advert to the offer that asked for it through one callback shared by every
 * offer, so the latest request decides whose event runs.
 */
#include "game/services/RewardedVideoAdCaller.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/services/AdsManager.h"

namespace game {

void RewardedVideoAdCaller::Start() {
    if (!isChildRew)
        gameObject().SetActive(false);
}

void RewardedVideoAdCaller::WatchRewardedVideo() {
    // Replaces whatever an earlier offer left.
    codeRewardEvent = [caller = engine::Ref<RewardedVideoAdCaller>(this)] {
        // Checked when the advert ends, so an offer destroyed in the meantime grants nothing.
        if (caller)
            caller->rewardEvent.Invoke();
    };
    if (AdsManager::instance)
        AdsManager::instance->ShowRewardedAd(AdsManager::Bind(*this, &RewardedVideoAdCaller::VideoWatches));
}

void RewardedVideoAdCaller::VideoWatches() {
    if (codeRewardEvent)
        codeRewardEvent();
}

}  // namespace game
