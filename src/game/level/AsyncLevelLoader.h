#pragma once

#include <string>
#include <vector>

#include "engine/AssetReference.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace game {

// What the loaders of main-mode and flag levels share: a table of level templates, loading the
// chosen entry asynchronously with the loader's log lines, and creating the level when it arrives.
class AsyncLevelLoader : public engine::Behaviour {
  public:
    std::vector<engine::AssetReference<engine::Template>> levels;
    engine::Ref<engine::GameObject> level;
    int levelCount = 0;
    int levelIndex = 0;

    void OnDestroy() override;

    // The picture names of the table, by index: the part of each key after its table's name.
    std::vector<std::string> PictureNames() const;

  protected:
    // Starts loading levels[levelIndex]. An index outside the table, named by `table` in the error
    // log, leaves the scene without a level, as a failed load does.
    void LoadLevel(const std::string& table);
    // The loaded template has just been made into `level`.
    virtual void LevelCreated() = 0;
    // The template did not load, after the failure is logged; the scene stays without a level.
    virtual void LoadFailed() {}

  private:
    void LoadCompleted(const engine::AsyncOperationHandle<engine::Template>& handle);

    engine::AsyncOperationHandle<engine::Template> load_;
};

}  // namespace game
