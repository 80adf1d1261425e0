/*
 * Sorts SDL events into three kinds of effect: pointer and back actions queued on Input, flags
 * raised in the caller's Outcome, and pause or focus changes passed to the world. The mouse and
 * finger handlers share owner_ and lastPosition_, so a press from one device shuts out the other
 * until it is released. Positions go through the stored letterbox, so SetLayout has to run before
 * the first pointer event and again after a size change.
 */
#include "platform/EventRouter.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/World.h"

namespace platform {

using engine::Input;
using engine::PointerAction;

// Both conversions below end in drawable pixels, the space the letterbox works in. The five values
// describe one layout and have to be replaced together.
void EventRouter::SetLayout(const Letterbox& letterbox, float pixelsPerPointX, float pixelsPerPointY,
                            int drawableWidth, int drawableHeight) {
    letterbox_ = letterbox;
    pixelsPerPointX_ = pixelsPerPointX;
    pixelsPerPointY_ = pixelsPerPointY;
    drawableWidth_ = drawableWidth;
    drawableHeight_ = drawableHeight;
}

// With 2 pixels per point, a click at point (100, 50) is handed to the letterbox as pixel (200,
// 100).
engine::Vector2 EventRouter::FromWindowPoint(float x, float y) const {
    return letterbox_.ToScreen(x * pixelsPerPointX_, y * pixelsPerPointY_);
}

// SDL gives finger positions as fractions of the window, so the drawable size alone scales them:
// 0.25 across a drawable 1080 wide is pixel 270.
engine::Vector2 EventRouter::FromTouch(float normalizedX, float normalizedY) const {
    return letterbox_.ToScreen(normalizedX * static_cast<float>(drawableWidth_),
                               normalizedY * static_cast<float>(drawableHeight_));
}

// Flags in outcome are raised here but not cleared, so one Outcome can gather a whole queue of
// events.
void EventRouter::Handle(const SDL_Event& event, Outcome& outcome) {
    switch (event.type) {
        case SDL_QUIT:
            outcome.quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            HandleMouse(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandleFinger(event);
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window, outcome);
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        case SDL_APP_DIDENTERBACKGROUND:
            world_.SetApplicationPause(true);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
            world_.SetApplicationPause(false);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            outcome.exposed = true;
            break;
        default:
            break;
    }
}

void EventRouter::HandleMouse(const SDL_Event& event) {
    // Touches arrive on their own; SDL's mouse copies of them would press twice.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return;
        lastPosition_ =
            FromWindowPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        // Moves are queued with no button held as well; only a finger's hold silences the mouse.
        if (owner_ != Owner::Finger)
            Input::QueuePointer({PointerAction::Move, lastPosition_});
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
        return;
    lastPosition_ = FromWindowPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
    // A press counts only while nobody holds the pointer, and a release only while the mouse does,
    // so presses and releases reach Input in pairs. A button-up that follows a release forced by
    // focus loss finds no owner and is dropped.
    if (event.type == SDL_MOUSEBUTTONDOWN && owner_ == Owner::None) {
        owner_ = Owner::Mouse;
        Input::QueuePointer({PointerAction::Press, lastPosition_});
    } else if (event.type == SDL_MOUSEBUTTONUP && owner_ == Owner::Mouse) {
        owner_ = Owner::None;
        Input::QueuePointer({PointerAction::Release, lastPosition_});
    }
}

void EventRouter::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (event.type == SDL_FINGERDOWN) {
        // A second finger laid down during a hold is ignored until it is laid down anew, since its
        // id was not stored.
        if (owner_ != Owner::None)
            return;
        owner_ = Owner::Finger;
        finger_ = finger.fingerId;
        lastPosition_ = FromTouch(finger.x, finger.y);
        Input::QueuePointer({PointerAction::Press, lastPosition_});
        return;
    }
    if (owner_ != Owner::Finger || finger.fingerId != finger_)
        return;
    lastPosition_ = FromTouch(finger.x, finger.y);
    if (event.type == SDL_FINGERUP) {
        owner_ = Owner::None;
        Input::QueuePointer({PointerAction::Release, lastPosition_});
    } else {
        Input::QueuePointer({PointerAction::Move, lastPosition_});
    }
}

void EventRouter::HandleWindow(const SDL_WindowEvent& event, Outcome& outcome) {
    switch (event.event) {
        // A move to another display can change the pixel density and refresh rate while the size
        // stays the same.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            outcome.layoutChanged = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            outcome.exposed = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocus(false);
            break;
        default:
            break;
    }
}

void EventRouter::HandleKey(const SDL_KeyboardEvent& event) {
    // A key held down would otherwise queue a whole series of back actions.
    if (event.repeat)
        return;
    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK)
        Input::QueueBack();
}

void EventRouter::SetFocus(bool focused) {
    if (engine::Application::isFocused() == focused)
        return;
    // A button released while another window had focus never reaches us.
    if (!focused)
        ReleaseHeldPointer();
    // The new state is stored before the world is told, so components that ask Application during
    // the callback read the current value.
    engine::Application::SetFocused(focused);
    world_.SetApplicationFocus(focused);
}

// Focus loss carries no position, so the release happens where the pointer was last seen.
void EventRouter::ReleaseHeldPointer() {
    if (owner_ == Owner::None)
        return;
    owner_ = Owner::None;
    Input::QueuePointer({PointerAction::Release, lastPosition_});
}

}  // namespace platform
