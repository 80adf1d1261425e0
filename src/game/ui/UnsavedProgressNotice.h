#pragma once

#include <string>

namespace game {

// A banner across the top of the screen telling the player why progress is not being saved. It is
// shown once a run, lets every tap through and goes by itself, so play carries on under it.
class UnsavedProgressNotice {
  public:
    static constexpr float kSeconds = 6.0f;
    static constexpr const char* kObjectName = "Unsaved Progress Notice";
    // Above the game's screens, below an advert.
    static constexpr int kSortingOrder = 31000;

    // Shows `problem` unless it is empty or a notice has been shown in this run already.
    static void ShowOnce(const std::string& problem);
};

}  // namespace game
