#include "game/services/AdsIds.h"

#include "engine/World.h"
#include "game/services/Services.h"

namespace game {

void AdsIds::Awake() {
    if (!instance) {
        instance = this;
    } else if (instance.get() != this) {
        engine::Destroy(gameObject());
    }
    engine::DontDestroyOnLoad(gameObject());
    Services::Call([] { Services::statistics().Initialize(); });
}

}  // namespace game
