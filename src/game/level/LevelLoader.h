#pragma once

#include "game/level/AsyncLevelLoader.h"

namespace game {

// Brings the main-mode level for the stored level index into the "Game" scene: loads its template
// asynchronously, creates it and hands it to the screen controller.
class LevelLoader : public AsyncLevelLoader {
  public:
    void Awake() override;
    void OnEnable() override;

    static void TrackMilestone(int levelNumber);

  protected:
    void LevelCreated() override;
    // Tells the player and offers the next level for free, as a granted skip would.
    void LoadFailed() override;
};

}  // namespace game
