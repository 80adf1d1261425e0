#pragma once

#include <vector>

namespace engine {

class Canvas;
class Renderer;
class SpriteMask;

/// One thing to draw: a world renderer or a whole canvas tree.
struct RenderItem {
    Renderer* renderer = nullptr;
    Canvas* canvas = nullptr;
};

/// What the current world shows, in drawing order, for the platform that draws it: world renderers and
/// camera/world canvases by (sorting layer, sorting order, farther first), then overlay canvases by
/// sorting order. Ties keep creation order. Canvases are laid out for the current screen first.
class RenderQueue {
  public:
    /// The pointers are valid for this frame only.
    static std::vector<RenderItem> Collect();
    /// Root canvases in drawing order.
    static std::vector<Canvas*> Canvases();
    /// Sprite masks that are enabled on active objects.
    static std::vector<SpriteMask*> Masks();
};

}  // namespace engine
