#pragma once

namespace scenes {

// The flag scene: the level screen run by a FlagManager over a backdrop that lights up at
// completion, with a way back to the flag selection, and the loader of the chosen flag.
void BuildFlagGameScene();

}  // namespace scenes
