/*
 * Loads one level template from a table and instantiates it when the load succeeds. The index is
 * checked first, the handle is kept in load_ until OnDestroy releases it, and the outcome reaches
 * derived classes through LevelCreated or LoadFailed. An index out of range calls neither hook.
 */
#include "game/level/AsyncLevelLoader.h"

#include "engine/Debug.h"
#include "engine/World.h"
#include "game/core/LogLines.h"

namespace game {

void AsyncLevelLoader::OnDestroy() {
    load_.Release();
}

std::vector<std::string> AsyncLevelLoader::PictureNames() const {
    std::vector<std::string> names;
    for (const auto& reference : levels) {
        const std::string& key = reference.key();
        // A key "table/cat" gives "cat"; without a slash, find returns npos, adding 1 wraps to 0,
        // and the whole key is kept.
        names.push_back(key.substr(key.find('/') + 1));
    }
    return names;
}

void AsyncLevelLoader::LoadLevel(const std::string& table) {
    engine::Debug::Log(LogLines::AsyncLoadCalled);
    // The bound is levelCount, which must not exceed levels.size(), since the indexing below is
    // unchecked.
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
    engine::Debug::Log(LogLines::LoadHandleCompleted);
    if (handle.Status() != engine::AsyncOperationStatus::Succeeded) {
        engine::Debug::Log(LogLines::LoadHandleFailed);
        engine::Debug::Log(LogLines::FailedToLoad);
        if (std::string reason = handle.OperationException(); !reason.empty())
            engine::Debug::LogError(reason);
        LoadFailed();
        return;
    }
    engine::Debug::Log(LogLines::LoadHandleSucceeded);
    level = engine::Instantiate(*handle.Result());
    if (level)
        LevelCreated();
}

}  // namespace game
