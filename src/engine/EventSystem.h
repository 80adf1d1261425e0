#pragma once

#include <vector>

#include "engine/Vector2.h"

namespace engine {

class Graphic;

/// Routes the primary pointer to the user interface at the start of every frame: the topmost raycast
/// graphic under the pointer takes the press, and the nearest button at or above it gets the click when
/// the pointer is released over the same button. Canvases switch it on for their world.
class EventSystem {
  public:
    /// Raycast graphics under a screen point (pixels, origin bottom left), topmost first; the pointers are
    /// valid for this frame only.
    static std::vector<Graphic*> RaycastAll(Vector2 screen);
    /// Whether the primary pointer is over a raycast graphic (so world input under the interface can skip).
    static bool IsPointerOverGameObject();

    static void EnsureRunning();
    /// One frame of pointer routing; the frame system calls it.
    static void Process();
};

}  // namespace engine
