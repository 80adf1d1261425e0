#pragma once

#include "game/core/Strings.h"

namespace game {

// A banner across the top of the screen telling the player why progress is not being saved. It is
// shown once a run, lets every tap through and goes by itself, so play carries on under it.
class UnsavedProgressNotice {
  public:
    static constexpr float kSeconds = 6.0f;
    static constexpr const char* kObjectName = "Unsaved Progress Notice";
    // Above the game's screens, below an advert.
    static constexpr int kSortingOrder = 31000;

    static constexpr const char* kMessage = TextKeys::UnsavedProgress;

    // Shows the notice while the preference store keeps values in memory only, once a run.
    static void ShowOnceIfUnsaved();
};

}  // namespace game
