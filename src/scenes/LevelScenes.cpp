#include "scenes/LevelScenes.h"

#include "engine/GameObject.h"
#include "game/core/AdCaller.h"
#include "game/level/LevelLoader.h"
#include "game/modes/MaskUIManager.h"
#include "scenes/LevelScreenBasics.h"
#include "scenes/templates/LevelTable.h"
#include "scenes/templates/MainLevelTemplate.h"

namespace scenes {

using engine::GameObject;

namespace {

// Every screen where cards scratch needs the flag carrier.
void AddAdCaller() { GameObject::Create("AdCaller").AddComponent<game::AdCaller>(); }

}  // namespace

void BuildGameMaskScene() {
    AddAdCaller();
    GameObject::Create("MaskUIManager").AddComponent<game::MaskUIManager>();
}

void BuildGameScene() {
    BuildLevelScreenBasics();
    // The loader comes after the screen controller, which it hands the level count on creation.
    auto& loader = GameObject::Create("LevelLoader").AddComponent<game::LevelLoader>();
    loader.levels = LevelTableReferences("main", MainLevelTemplate);
}

void BuildMegaGameScene() { AddAdCaller(); }
void BuildGameMagicScene() { AddAdCaller(); }
void BuildFlagGameScene() { AddAdCaller(); }

}  // namespace scenes
