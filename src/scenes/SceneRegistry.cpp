#include "scenes/SceneRegistry.h"

#include "scenes/FlagGameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/LevelScenes.h"
#include "scenes/MagicScene.h"
#include "scenes/MegaScene.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& manager) {
    manager.Register(0, "Loading", BuildLoadingScene);
    manager.Register(1, "GameMask", BuildGameMaskScene);
    manager.Register(2, "Game", BuildGameScene);
    manager.Register(3, "MegaGame", BuildMegaGameScene);
    manager.Register(4, "GameMagic", BuildGameMagicScene);
    manager.Register(5, "FlagGame", BuildFlagGameScene);
}

}  // namespace scenes
