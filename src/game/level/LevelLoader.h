#pragma once

#include <vector>

#include "engine/AssetReference.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace game {

// Brings the main-mode level for the stored level index into the "Game" scene: loads its template
// asynchronously, creates it and hands it to the screen controller.
class LevelLoader : public engine::Behaviour {
  public:
    // The main level table, indexed by the stored level.
    std::vector<engine::AssetReference<engine::Template>> levels;
    engine::Ref<engine::GameObject> level;
    int levelCount = 0;
    int levelIndex = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void TrackMilestone(int levelNumber);

  private:
    void LoadCompleted(const engine::AsyncOperationHandle<engine::Template>& handle);

    engine::AsyncOperationHandle<engine::Template> load_;
};

}  // namespace game
