/*
 * Picks which flag to load, then connects the created level to the flag screen and to its progress
 * slot. OnEnable settles levelIndex before loading, because LevelCreated uses it for the slot,
 * number, picture and start event.
 */
#include "game/modes/FlagLevelLoader.h"

#include "game/core/PictureKeeping.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelProgressStore.h"
#include "game/modes/FlagManager.h"
#include "game/ui/ScreenFlow.h"

namespace game {

void FlagLevelLoader::Awake() {
    levelCount = static_cast<int>(levels.size());
    if (FlagManager::inst)
        FlagManager::inst->levelCount = levelCount;
}

void FlagLevelLoader::OnEnable() {
    // A picture being coloured again takes precedence; otherwise the index left in Static is used.
    levelIndex =
        PictureKeeping::AgainIndex(PictureKeeping::kFlag, PictureNames()).value_or(Static::flagLevelIndex);
    LoadLevel("flag table");
}

void FlagLevelLoader::LevelCreated() {
    auto* manager = level->GetComponent<LevelManager>();
    if (manager && LevelSlot::Kept())
        manager->progressSlot = LevelSlot::Flag(levelIndex);
    if (FlagManager* screen = FlagManager::inst.get()) {
        screen->levelManager = level->GetComponent<LevelManager>();
        screen->LevelNumberText(levelIndex + 1);
        screen->SetLevelImage(levelIndex);
        ScreenFlow::SetActive(screen->uiPanel, true);
    }
    // The start is reported only for an uncompleted flag that is not being coloured again; index 4
    // is reported as level 5.
    if (Preferences::GetFlagLevelComplete(levelIndex) == 0 && !PictureKeeping::ColouringAgain())
        Static::FlagLevelStartEvent(levelIndex + 1);
}

}  // namespace game
