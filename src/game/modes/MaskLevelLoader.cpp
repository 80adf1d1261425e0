/*
 * Chooses a mask level, creates it and connects it to the mask screen. The index comes from the
 * stored level, or from a random draw beyond the table, and a picture being coloured again
 * overrides both. The remote order rearranges the table before anything is looked up in it, so the
 * final index refers to the rearranged table.
 */
#include "game/modes/MaskLevelLoader.h"

#include "engine/Debug.h"
#include "engine/Random.h"
#include "game/core/PictureKeeping.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/level/LevelMilestones.h"
#include "game/level/LevelProgressStore.h"
#include "game/level/UnloadedPictureNotice.h"
#include "game/modes/MaskLevelManager.h"
#include "game/modes/MaskUIManager.h"
#include "game/modes/RemoteLevelOrder.h"

namespace game {

void MaskLevelLoader::OnEnable() {
    levelCount = static_cast<int>(levels.size());
    MaskUIManager* screen = MaskUIManager::instance.get();
    if (screen)
        screen->levelCount = levelCount;
    // An empty table has to stop here, since both the random draw and the lookup below need at
    // least one entry.
    if (levels.empty()) {
        engine::Debug::LogError("Mask level table of " + gameObject().name() + " is empty; no level to play");
        return;
    }
    const int stored = Preferences::Level();
    // With 10 levels, a stored 4 is used as it is, while a stored 12 leads to a random pick.
    const bool inTable = stored >= 0 && stored < levelCount;
    // Beyond the table any mask level may come up.
    levelIndex = inTable ? stored : engine::Random::Range(0, levelCount);
    if (auto order = RemoteLevelOrder::For(levels.size(), "levels"))
        RemoteLevelOrder::Apply(*order, levels, currentOrder);
    // Names are gathered after the reordering, so the index that AgainIndex returns fits the table
    // as it now stands.
    std::vector<std::string> names;
    for (const engine::Template& entry : levels)
        names.push_back(entry.name());
    const std::optional<int> again = PictureKeeping::AgainIndex(PictureKeeping::kMask, names);
    if (again)
        levelIndex = *again;

    level = engine::Instantiate(levels[static_cast<std::size_t>(levelIndex)], nullptr);
    MaskLevelManager* manager = level ? level->GetComponent<MaskLevelManager>() : nullptr;
    if (manager && LevelSlot::Kept())
        manager->progressSlot = LevelSlot::Sequence(levelIndex);
    if (screen) {
        screen->levelManager = manager;
        screen->SetLevelSprites();
        screen->LevelNumberText(Preferences::LevelNumber());
        screen->SetLevelImage(levelIndex);
        // No manager means there is no playable level. The callback looks the screen up again when
        // it runs instead of holding on to the pointer from this call.
        if (!screen->levelManager)
            UnloadedPictureNotice::Show([] {
                if (MaskUIManager::instance)
                    MaskUIManager::instance->RewardForSkipLevel();
            });
    }
    // Random picks and repeated colourings are not reported as level starts. The reported number
    // counts from one, so index 4 is sent as 5.
    if (inTable && stored == levelIndex && !again) {
        Static::GA_LevelStartEvent(levelIndex + 1);
        TrackMilestone(levelIndex + 1);
    }
}

void MaskLevelLoader::TrackMilestone(int levelNumber) {
    LevelMilestones::TrackMilestone(levelNumber);
}

}  // namespace game
