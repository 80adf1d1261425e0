/*
 * Runs one magic picture from choice to exit. Start picks an index, LevelLoad activates that
 * picture, and Update polls the stamp counter of MaskPaint until the picture's checkCount is
 * reached and the tick appears. Completed then swaps in the finished picture, and one of the exit
 * buttons leaves the scene. If no picture could be loaded, level stays unset and Update never
 * offers the tick.
 */
#include "game/modes/MagicManager.h"

#include <string>

#include "engine/Debug.h"
#include "engine/SingleInstance.h"
#include "engine/World.h"
#include "game/core/PictureKeeping.h"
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
    if (!engine::ClaimSingleInstance(instance, *this))
        return;
}

void MagicManager::Start() {
    gameAudio = GameAudio::instance;
    if (gameAudio)
        gameAudio->PlayBGM();
    // An empty slot still contributes an empty name, so that positions in names match positions in
    // levels and the index found below can be used on either.
    std::vector<std::string> names;
    for (const auto& picture : levels)
        names.push_back(picture ? picture->pictureName : std::string());
    // A picture being coloured again takes precedence; otherwise the index held in Static is used.
    levelIndex = PictureKeeping::AgainIndex(PictureKeeping::kMagic, names).value_or(Static::magicLevelIndex);
    LevelLoad(levelIndex);
}

void MagicManager::LevelLoad(int index) {
    // The range is tested before the slot is read, so a negative or too large index is logged and
    // level keeps its previous value.
    if (index < 0 || index >= static_cast<int>(levels.size()) || !levels[static_cast<std::size_t>(index)]) {
        engine::Debug::LogError("Magic picture " + std::to_string(index) + " does not exist");
        return;
    }
    level = levels[static_cast<std::size_t>(index)];
    level->gameObject().SetActive(true);
    PictureKeeping::LevelStarted(level->transform());
}

void MagicManager::Update() {
    if (isCompleted || !level || !paint)
        return;
    // As in mask-mode colouring, only the number of stamps counts.
    if (paint->maskCounter >= level->checkCount) {
        // This latch makes the tick appear once. Without it Update would show the tick again on
        // the frame after Completed hides it, because the counter stays above the threshold.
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
        // The paint layers are switched to the finished one before the picture is kept and moved
        // to its final state.
        if (level->paintItem)
            level->paintItem->CompletePaint();
        PictureKeeping::KeepFinished(level->transform(), PictureKeeping::kMagic, level->pictureName);
        level->SetToFinalState();
    }
    if (gameAudio)
        gameAudio->PlayLevelComplete();
}

void MagicManager::NextPressed() {
    ScreenFlow::PlayClick();
    // Colouring a finished picture again has its own way out, which skips SetMagicLevelComplete
    // and so leaves the level progress alone.
    if (PictureKeeping::ColouringAgain()) {
        PictureKeeping::FinishColourAgain();
        return;
    }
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
