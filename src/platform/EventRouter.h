#pragma once

#include <SDL.h>

#include "platform/Letterbox.h"

namespace engine {
class World;
}

namespace platform {

// Turns SDL events into engine input: the left mouse button or the first finger is the primary pointer
// (whichever went down first owns it until it lifts), Escape and the phone's back key are back, and
// focus and background changes reach the world's components.
class EventRouter {
  public:
    struct Outcome {
        bool quit = false;
        bool layoutChanged = false;  // the window's size or pixel density changed
        bool exposed = false;        // the window needs its picture again
    };

    explicit EventRouter(engine::World& world) : world_(world) {}

    // Where the game sits in the drawable, and drawable pixels per window point (high-DPI).
    void SetLayout(const Letterbox& letterbox, float pixelsPerPointX, float pixelsPerPointY,
                   int drawableWidth, int drawableHeight);
    void Handle(const SDL_Event& event, Outcome& outcome);

  private:
    enum class Owner { None, Mouse, Finger };

    engine::Vector2 FromWindowPoint(float x, float y) const;
    engine::Vector2 FromTouch(float normalizedX, float normalizedY) const;
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event, Outcome& outcome);
    void HandleKey(const SDL_KeyboardEvent& event);
    void SetFocus(bool focused);
    void ReleaseHeldPointer();

    engine::World& world_;
    Letterbox letterbox_;
    float pixelsPerPointX_ = 1.0f;
    float pixelsPerPointY_ = 1.0f;
    int drawableWidth_ = 1;
    int drawableHeight_ = 1;
    Owner owner_ = Owner::None;
    SDL_FingerID finger_ = 0;
    engine::Vector2 lastPosition_;
};

}  // namespace platform
