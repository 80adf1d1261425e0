/*
 * Initialises progression analytics through Services::Call when the behaviour starts.
 */
#include "game/services/ProgressionAnalyticsInitialize.h"

#include "game/services/Services.h"

namespace game {

void ProgressionAnalyticsInitialize::Start() {
    Services::Call([] { Services::progression().Initialize(); });
}

}  // namespace game
