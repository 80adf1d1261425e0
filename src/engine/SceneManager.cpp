/*
 * Keeps a table of scene builders indexed by build index and notes which scene to load next. The
 * static calls go to the manager of the current world. A load request only checks the table and
 * stores the index in pending_; nothing is built here, so the active scene is unchanged when
 * LoadScene returns.
 */
#include "engine/SceneManager.h"

#include "engine/Debug.h"
#include "engine/World.h"

namespace engine {

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    if (buildIndex < 0) {
        Debug::LogError("Scene \"" + name + "\" needs a build index of 0 or more");
        return;
    }
    // Registering index 3 in an empty table makes four slots; 0 to 2 have no builder and count as
    // absent. Registering an index again replaces its entry.
    if (static_cast<std::size_t>(buildIndex) >= scenes_.size())
        scenes_.resize(static_cast<std::size_t>(buildIndex) + 1);
    scenes_[static_cast<std::size_t>(buildIndex)] = {std::move(name), std::move(builder)};
}

// If two scenes share a name, the lowest build index wins.
std::optional<int> SceneManager::BuildIndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i].builder && scenes_[i].name == name)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

void SceneManager::RequestLoad(const std::string& name) {
    std::optional<int> index = BuildIndexOf(name);
    if (!index) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not in the build settings");
        return;
    }
    // A later valid request replaces an earlier one, while a failed request leaves it in place.
    pending_ = index;
}

void SceneManager::RequestLoad(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings() ||
        !scenes_[static_cast<std::size_t>(buildIndex)].builder) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not in the build settings");
        return;
    }
    pending_ = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
    World::Current().scenes().RequestLoad(name);
}
void SceneManager::LoadScene(int buildIndex) {
    World::Current().scenes().RequestLoad(buildIndex);
}
Scene SceneManager::GetActiveScene() {
    return World::Current().scenes().active_;
}
bool SceneManager::Exists(const std::string& name) {
    return World::Current().scenes().BuildIndexOf(name).has_value();
}

}  // namespace engine
