#include "game/modes/MaskUIManager.h"

#include "engine/World.h"

namespace game {

void MaskUIManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

}  // namespace game
