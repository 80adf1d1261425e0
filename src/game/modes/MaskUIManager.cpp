#include "game/modes/MaskUIManager.h"

#include <algorithm>

#include "engine/World.h"

namespace game {

void MaskUIManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

bool MaskUIManager::AreObjectsInActive() const {
    return std::none_of(objectsToCheck.begin(), objectsToCheck.end(),
                        [](const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); });
}

}  // namespace game
