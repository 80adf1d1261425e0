/*
 * Hands the requested length in milliseconds straight to the engine's haptics.
 */
#include "game/ui/Vibration.h"

#include "engine/Haptics.h"

namespace game {

void Vibration::Vibrate(long milliseconds) {
    engine::Haptics::Vibrate(milliseconds);
}

}  // namespace game
