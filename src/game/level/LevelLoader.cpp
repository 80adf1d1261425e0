/*
 * Picks the main-mode level to show, starts its loading and connects the created level to the
 * screen. Awake publishes the table size that OnEnable then relies on; LevelCreated or LoadFailed
 * takes over from there.
 */
#include "game/level/LevelLoader.h"

#include <optional>

#include "engine/Random.h"
#include "game/core/PictureKeeping.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelMilestones.h"
#include "game/level/LevelProgressStore.h"
#include "game/level/UnloadedPictureNotice.h"
#include "game/ui/UIManager.h"

namespace game {

void LevelLoader::Awake() {
    levelCount = static_cast<int>(levels.size());
    if (UIManager::instance)
        UIManager::instance->levelCount = levelCount;
}

// A picture being coloured again comes first, then the stored level, then a kept or random one
// past the end of the table. If none applies, index 0 stays.
void LevelLoader::OnEnable() {
    levelIndex = 0;
    const int stored = Preferences::Level();
    if (auto again = PictureKeeping::AgainIndex(PictureKeeping::kMain, PictureNames())) {
        levelIndex = *again;
    } else if (stored < levelCount) {
        levelIndex = stored;
    } else if (levelCount > Static::maskLastIndex + 1) {
        // Past the end of the table every entry into the scene draws a main-mode level anew, unless
        // the one drawn before was left half done.
        const std::optional<int> kept = LevelProgressStore::SequenceLevel();
        // With maskLastIndex 9 and 40 levels, a kept index counts from 10 to 39; 9 or 40 leads to
        // a new draw.
        const bool keptIsMain = kept && *kept > Static::maskLastIndex && *kept < levelCount;
        levelIndex = keptIsMain ? *kept : engine::Random::Range(Static::maskLastIndex + 1, levelCount);
    }
    LoadLevel("level table");
}

void LevelLoader::LoadFailed() {
    UnloadedPictureNotice::Show([] {
        // The screen is looked up when the callback runs, not when the notice is shown.
        if (UIManager::instance)
            UIManager::instance->RewardForSkipLevel();
    });
}

void LevelLoader::LevelCreated() {
    auto* manager = level->GetComponent<LevelManager>();
    if (manager && LevelSlot::Kept())
        manager->progressSlot = LevelSlot::Sequence(levelIndex);
    UIManager* screen = UIManager::instance.get();
    if (screen) {
        screen->levelManager = manager;
        screen->LevelNumberText(Preferences::LevelNumber());
        screen->SetLevelImage(levelIndex);
    }
    const int stored = Preferences::Level();
    // Only the stored level counts as a start, so random draws past the table and recoloured
    // pictures send nothing. Index 7 is reported as level 8.
    if (stored < static_cast<int>(levels.size()) && stored == levelIndex &&
        !PictureKeeping::ColouringAgain()) {
        Static::GA_LevelStartEvent(levelIndex + 1);
        TrackMilestone(levelIndex + 1);
    }
}

void LevelLoader::TrackMilestone(int levelNumber) {
    LevelMilestones::TrackMilestone(levelNumber);
}

}  // namespace game
