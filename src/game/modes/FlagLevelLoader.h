#pragma once

#include "game/level/AsyncLevelLoader.h"

namespace game {

// Brings the chosen flag level into the flag scene: loads its template asynchronously, creates it
// and hands it to the flag screen.
class FlagLevelLoader : public AsyncLevelLoader {
  public:
    void Awake() override;
    void OnEnable() override;

  protected:
    void LevelCreated() override;
};

}  // namespace game
