#include "scenes/SceneRegistry.h"

#include "game/core/PictureKeeping.h"
#include "game/core/SceneNames.h"
#include "scenes/FlagGameScene.h"
#include "scenes/LevelScenes.h"
#include "scenes/LoadingScene.h"
#include "scenes/MagicScene.h"
#include "scenes/MegaScene.h"

namespace scenes {

namespace {

// Every scene tells the kept pictures it is being entered, so leaving a picture coloured again ends it.
void Register(engine::SceneManager& manager, int index, const std::string& name, void (*build)()) {
    manager.Register(index, name, [name, build] {
        game::PictureKeeping::SceneEntered(name);
        build();
    });
}

}  // namespace

void RegisterScenes(engine::SceneManager& manager) {
    Register(manager, 0, game::SceneNames::Loading, BuildLoadingScene);
    Register(manager, 1, game::SceneNames::GameMask, BuildGameMaskScene);
    Register(manager, 2, game::SceneNames::Game, BuildGameScene);
    Register(manager, 3, game::SceneNames::MegaGame, BuildMegaGameScene);
    Register(manager, 4, game::SceneNames::GameMagic, BuildGameMagicScene);
    Register(manager, 5, game::SceneNames::FlagGame, BuildFlagGameScene);
}

}  // namespace scenes
