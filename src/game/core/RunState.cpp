#include "game/core/RunState.h"

namespace game {

RunState& RunState::Current() {
    static RunState state;
    return state;
}

void RunState::Reset() { Current() = RunState{}; }

}  // namespace game
