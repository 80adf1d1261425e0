#include "scenes/SceneRegistry.h"

#include "game/core/SceneNames.h"
#include "scenes/FlagGameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/LevelScenes.h"
#include "scenes/MagicScene.h"
#include "scenes/MegaScene.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& manager) {
    manager.Register(0, game::SceneNames::Loading, BuildLoadingScene);
    manager.Register(1, game::SceneNames::GameMask, BuildGameMaskScene);
    manager.Register(2, game::SceneNames::Game, BuildGameScene);
    manager.Register(3, game::SceneNames::MegaGame, BuildMegaGameScene);
    manager.Register(4, game::SceneNames::GameMagic, BuildGameMagicScene);
    manager.Register(5, game::SceneNames::FlagGame, BuildFlagGameScene);
}

}  // namespace scenes
