/*
 * Overwrites the linked component's rewardID during Awake, only when the flag is set.
 */
#include "game/services/TestIDs.h"

#include "game/services/FallbackAds.h"

namespace game {

void TestIDs::Awake() {
    if (enableTestAds && fallbackAds)
        fallbackAds->rewardID = Rewarded;
}

}  // namespace game
