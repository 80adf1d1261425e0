#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace engine {

/// The guard every single-instance component runs on creation: `self` becomes the instance held in
/// `slot` unless another live component holds it already, in which case `self`'s whole object is
/// destroyed (at the end of the frame, as every Destroy) and the call returns false, so the caller
/// skips the rest of its set-up. Main thread only, like every component moment.
template <typename T>
[[nodiscard]] bool ClaimSingleInstance(Ref<T>& slot, T& self) {
    if (slot && slot.get() != &self) {
        Destroy(self.gameObject());
        return false;
    }
    slot = &self;
    return true;
}

}  // namespace engine
