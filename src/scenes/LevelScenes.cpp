#include "scenes/LevelScenes.h"

#include "engine/GameObject.h"
#include "game/core/AdCaller.h"
#include "game/modes/MaskUIManager.h"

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

void BuildGameScene() { AddAdCaller(); }
void BuildMegaGameScene() { AddAdCaller(); }
void BuildGameMagicScene() { AddAdCaller(); }
void BuildFlagGameScene() { AddAdCaller(); }

}  // namespace scenes
