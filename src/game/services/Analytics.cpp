#include "game/services/Analytics.h"

#include "engine/World.h"
#include "game/services/Services.h"

namespace game {

void Analytics::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    Services::Call([] { Services::progression().Initialize(); });
}

}  // namespace game
