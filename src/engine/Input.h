#pragma once

#include <deque>

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

enum class KeyCode { Escape };

enum class PointerAction { Press, Move, Release };

struct PointerEvent {
    PointerAction action;
    Vector2 position;  ///< screen pixels, origin bottom left
};

/// The primary pointer (first touch or left mouse button) and the back key. Drivers queue
/// events; each frame applies them up to the next press or release, so a press and its
/// release never fall in the same frame. Reads in fixed steps see the current frame's state.
/// A press that lands on the interface belongs to it: until the next press the mouse-button reads
/// (what the world sees) report no press, hold or release, while the interface reads the pointer
/// itself through the Pointer* reads.
/// Main thread only; platform drivers queue from the thread that runs the frame.
class Input {
  public:
    static bool GetMouseButtonDown(int button) { return button == 0 && pressedThisFrame_ && !interfaceOwns_; }
    static bool GetMouseButton(int button) { return button == 0 && held_ && !interfaceOwns_; }
    static bool GetMouseButtonUp(int button) { return button == 0 && releasedThisFrame_ && !interfaceOwns_; }
    static bool PointerPressedThisFrame() { return pressedThisFrame_; }
    static bool PointerReleasedThisFrame() { return releasedThisFrame_; }
    /// Whether the pointer is down, whoever owns the press.
    static bool PointerHeld() { return held_; }
    /// The interface takes the current press (called by the event system in the press's frame).
    static void GiveToInterface() { interfaceOwns_ = true; }
    /// Screen pixels, origin bottom left; the last position even while nothing is held.
    static Vector3 mousePosition() { return {position_.x, position_.y, 0.0f}; }
    static int touchCount() { return held_ ? 1 : 0; }
    static bool GetKeyDown(KeyCode key) { return key == KeyCode::Escape && backThisFrame_; }

    /// Driver side.
    static void QueuePointer(PointerEvent event) { queue_.push_back(event); }
    static void QueueBack() { backQueued_ = true; }
    static bool HasQueuedEvents() { return !queue_.empty(); }
    // This frame's pointer and back key are a recorded frame's, in place of BeginFrame; what drivers
    // queued is dropped.
    static void SetFrame(Vector2 position, bool held, bool back);
    static void BeginFrame();
    static void Reset();

  private:
    static inline std::deque<PointerEvent> queue_;
    static inline Vector2 position_;
    static inline bool held_ = false;
    static inline bool pressedThisFrame_ = false;
    static inline bool releasedThisFrame_ = false;
    static inline bool interfaceOwns_ = false;
    static inline bool backQueued_ = false;
    static inline bool backThisFrame_ = false;
};

}  // namespace engine
