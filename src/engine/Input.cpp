/*
 * Turns queued pointer events into one frame's state. BeginFrame applies the queue up to the
 * second transition, and SetFrame states the frame outright. Both clear interfaceOwns_ on a new
 * press, so GiveToInterface has to be called after them.
 */
#include "engine/Input.h"

namespace engine {

void Input::BeginFrame() {
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    backThisFrame_ = backQueued_;
    backQueued_ = false;
    while (!queue_.empty()) {
        PointerEvent event = queue_.front();
        bool transition = (event.action == PointerAction::Press && !held_) ||
                          (event.action == PointerAction::Release && held_);
        // The second transition stays queued: for Press, Move, Release, this call applies the
        // press and the move, and the next call applies the release.
        if (transition && (pressedThisFrame_ || releasedThisFrame_))
            break;  // next frame
        queue_.pop_front();
        position_ = event.position;
        if (!transition)
            continue;
        held_ = event.action == PointerAction::Press;
        pressedThisFrame_ = held_;
        releasedThisFrame_ = !held_;
        if (pressedThisFrame_)
            interfaceOwns_ = false;
    }
}

void Input::SetFrame(Vector2 position, bool held, bool back) {
    queue_.clear();
    backQueued_ = false;
    pressedThisFrame_ = held && !held_;
    releasedThisFrame_ = !held && held_;
    held_ = held;
    if (pressedThisFrame_)
        interfaceOwns_ = false;
    position_ = position;
    backThisFrame_ = back;
}

void Input::Reset() {
    queue_.clear();
    position_ = {};
    held_ = pressedThisFrame_ = releasedThisFrame_ = interfaceOwns_ = backQueued_ = backThisFrame_ = false;
}

}  // namespace engine
