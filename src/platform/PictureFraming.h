#pragma once

#include <functional>

#include "engine/Bounds.h"
#include "engine/Color.h"

namespace engine {
class Renderer;
}

namespace platform {

// A picture of part of the world instead of the screen: only the world renderers keep accepts, no
// canvas, with area stretched over the picture, on background.
struct PictureFraming {
    std::function<bool(const engine::Renderer&)> keep;
    engine::Bounds area;
    engine::Color background;
};

}  // namespace platform
