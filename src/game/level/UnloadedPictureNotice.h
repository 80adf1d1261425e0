#pragma once

#include <functional>

#include "game/core/Strings.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

// Covers the level screen when the level's picture could not be loaded: says so and offers the
// next level at no cost, moving on as a granted skip would. Without it the level would stay empty
// on every launch, with an advert skip as the only way on. It belongs to the scene.
class UnloadedPictureNotice {
  public:
    static constexpr const char* kObjectName = "Unloaded Picture Notice";
    // Named as the completion screen's button, since it does what that one does.
    static constexpr const char* kNextButtonName = "Next";
    // Keys of the string tables.
    static constexpr const char* kMessage = TextKeys::UnloadedPicture;
    static constexpr const char* kNextCaption = TextKeys::NextLevel;
    // Above the level screens, below an advert.
    static constexpr int kSortingOrder = 30000;

    // Shows the notice; `goOn` runs once, on the first press of its button.
    static engine::Button& Show(std::function<void()> goOn);
};

}  // namespace game
