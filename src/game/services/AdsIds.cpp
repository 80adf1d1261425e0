#include "game/services/AdsIds.h"

#include <string>

#include "engine/Debug.h"
#include "engine/SystemInfo.h"
#include "engine/World.h"
#include "game/core/Preferences.h"
#include "game/services/Services.h"

namespace game {

void AdsIds::Awake() {
    ApplyMemoryRules();
    if (!instance) {
        instance = this;
    } else if (instance.get() != this) {
        engine::Destroy(gameObject());
    }
    engine::DontDestroyOnLoad(gameObject());
    Services::Call([] { Services::statistics().Initialize(); });
}

void AdsIds::ApplyMemoryRules() {
    const int megabytes = engine::SystemInfo::systemMemorySize();
    // A device that cannot tell its memory is not taken for a small one.
    if (megabytes <= 0) {
        engine::Debug::LogWarning("System memory unknown; advert memory switches left as they are");
        return;
    }
    // The switches are only ever set: once a device was found small, it stays so.
    if (megabytes <= kAdsStopMegabytes)
        Preferences::SetAdsStop(1);
    if (megabytes <= kMaxAdStopMegabytes)
        Preferences::SetMaxAdStop(1);
}

}  // namespace game
