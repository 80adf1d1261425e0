#include "game/level/LevelLoader.h"

#include "engine/Debug.h"
#include "engine/Random.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelMilestones.h"
#include "game/level/UnloadedPictureNotice.h"
#include "game/ui/UIManager.h"

namespace game {

void LevelLoader::Awake() {
    levelCount = static_cast<int>(levels.size());
    if (UIManager::instance) UIManager::instance->levelCount = levelCount;
}

void LevelLoader::OnEnable() {
    levelIndex = 0;
    const int stored = Preferences::Level();
    if (stored < levelCount) {
        levelIndex = stored;
    } else if (levelCount > Static::maskLastIndex + 1) {
        // Past the end of the table every entry into the scene draws a main-mode level anew.
        levelIndex = engine::Random::Range(Static::maskLastIndex + 1, levelCount);
    }
    engine::Debug::Log("Async Load called");
    if (levelIndex < 0 || levelIndex >= levelCount) {
        // The scene then stays without a level, as when starting the load fails.
        engine::Debug::LogError("level table has no entry " + std::to_string(levelIndex));
        return;
    }
    load_ = levels[static_cast<std::size_t>(levelIndex)].LoadAssetAsync();
    load_.Completed(*this, [this](const engine::AsyncOperationHandle<engine::Template>& handle) {
        LoadCompleted(handle);
    });
}

void LevelLoader::OnDestroy() { load_.Release(); }

void LevelLoader::LoadCompleted(const engine::AsyncOperationHandle<engine::Template>& handle) {
    engine::Debug::Log("async operation handle completed");
    if (handle.Status() != engine::AsyncOperationStatus::Succeeded) {
        engine::Debug::Log("async operation handle status failed");
        engine::Debug::Log("Failed To Load");
        if (std::string reason = handle.OperationException(); !reason.empty()) engine::Debug::LogError(reason);
        UnloadedPictureNotice::Show([] {
            if (UIManager::instance) UIManager::instance->RewardForSkipLevel();
        });
        return;
    }
    engine::Debug::Log("async operation handle status succeeded");
    level = engine::Instantiate(*handle.Result());
    if (!level) return;
    UIManager* screen = UIManager::instance.get();
    if (screen) {
        screen->levelManager = level->GetComponent<LevelManager>();
        screen->LevelNumberText(Preferences::LevelNumber());
        screen->SetLevelImage(levelIndex);
    }
    const int stored = Preferences::Level();
    if (stored < static_cast<int>(levels.size()) && stored == levelIndex) {
        Static::GA_LevelStartEvent(levelIndex + 1);
        TrackMilestone(levelIndex + 1);
    }
}

void LevelLoader::TrackMilestone(int levelNumber) { LevelMilestones::TrackMilestone(levelNumber); }

}  // namespace game
