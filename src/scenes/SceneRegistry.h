#pragma once

#include "engine/SceneManager.h"

namespace scenes {

// The game's scenes in build order: 0 "Loading", 1 "GameMask", 2 "Game", 3 "MegaGame",
// 4 "GameMagic", 5 "FlagGame".
void RegisterScenes(engine::SceneManager& manager);

}  // namespace scenes
