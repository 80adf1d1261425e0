#include "game/modes/MagicManager.h"

#include <string>

#include "engine/Debug.h"
#include "engine/SingleInstance.h"
#include "engine/World.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/level/Marker.h"
#include "game/modes/MagicLevel.h"
#include "game/modes/MagicPaintItem.h"
#include "game/modes/MaskPaint.h"
#include "game/ui/GameAudio.h"
#include "game/ui/ScreenFlow.h"

namespace game {

void MagicManager::Awake() {
    if (!engine::ClaimSingleInstance(instance, *this)) return;
}

void MagicManager::Start() {
    gameAudio = GameAudio::instance;
    if (gameAudio)
        gameAudio->PlayBGM();
    levelIndex = Static::magicLevelIndex;
    LevelLoad(levelIndex);
}

void MagicManager::LevelLoad(int index) {
    if (index < 0 || index >= static_cast<int>(levels.size()) || !levels[static_cast<std::size_t>(index)]) {
        engine::Debug::LogError("Magic picture " + std::to_string(index) + " does not exist");
        return;
    }
    level = levels[static_cast<std::size_t>(index)];
    level->gameObject().SetActive(true);
}

void MagicManager::Update() {
    if (isCompleted || !level || !paint)
        return;
    // As in mask-mode colouring, only the number of stamps counts.
    if (paint->maskCounter >= level->checkCount) {
        isCompleted = true;
        ScreenFlow::SetActive(tickBtn, true);
    }
}

void MagicManager::Completed() {
    ScreenFlow::PlayClick();
    ScreenFlow::SetActive(tickBtn, false);
    if (marker)
        marker->gameObject().SetActive(false);
    ScreenFlow::SetActive(uiPanel, false);
    ScreenFlow::SetActive(completedPanel, true);
    if (level) {
        if (level->paintItem)
            level->paintItem->CompletePaint();
        level->SetToFinalState();
    }
    if (gameAudio)
        gameAudio->PlayLevelComplete();
}

void MagicManager::NextPressed() {
    ScreenFlow::PlayClick();
    Preferences::SetMagicLevelComplete(levelIndex);
    Static::LoadScene();
}

void MagicManager::BackPressed() {
    ScreenFlow::PlayClick();
    Static::LoadScene();
}

void MagicManager::RestartLevel() {
    ScreenFlow::ReloadActiveScene();
}

}  // namespace game
