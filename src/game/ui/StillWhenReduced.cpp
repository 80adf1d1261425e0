/*
 * Sets the enabled state of each component in moving to the opposite of the reduced-motion switch,
 * skipping unset references.
 */
#include "game/ui/StillWhenReduced.h"

#include "game/core/Accessibility.h"

namespace game {

void StillWhenReduced::ApplyAccess() {
    const bool still = Accessibility::ReducedMotion();
    for (const auto& behaviour : moving) {
        if (behaviour)
            behaviour->SetEnabled(!still);
    }
}

}  // namespace game
