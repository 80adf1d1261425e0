/*
 * Makes the first component to wake the shared instance; while it is set, later ones leave it
 * alone.
 */
#include "game/core/AdCaller.h"

namespace game {

void AdCaller::Awake() {
    if (!instance)
        instance = this;
}

}  // namespace game
