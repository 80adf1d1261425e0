#include "game/level/AsyncLevelLoader.h"

#include "engine/Debug.h"
#include "engine/World.h"

namespace game {

void AsyncLevelLoader::OnDestroy() {
    load_.Release();
}

void AsyncLevelLoader::LoadLevel(const std::string& table) {
    engine::Debug::Log("Async Load called");
    if (levelIndex < 0 || levelIndex >= levelCount) {
        engine::Debug::LogError(table + " has no entry " + std::to_string(levelIndex));
        return;
    }
    load_ = levels[static_cast<std::size_t>(levelIndex)].LoadAssetAsync();
    load_.Completed(*this, [this](const engine::AsyncOperationHandle<engine::Template>& handle) {
        LoadCompleted(handle);
    });
}

void AsyncLevelLoader::LoadCompleted(const engine::AsyncOperationHandle<engine::Template>& handle) {
    engine::Debug::Log("async operation handle completed");
    if (handle.Status() != engine::AsyncOperationStatus::Succeeded) {
        engine::Debug::Log("async operation handle status failed");
        engine::Debug::Log("Failed To Load");
        if (std::string reason = handle.OperationException(); !reason.empty())
            engine::Debug::LogError(reason);
        LoadFailed();
        return;
    }
    engine::Debug::Log("async operation handle status succeeded");
    level = engine::Instantiate(*handle.Result());
    if (level)
        LevelCreated();
}

}  // namespace game
