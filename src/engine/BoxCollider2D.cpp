/*
 * Gives the rectangle's outline as a single path, its corners counter-clockwise from the lower
 * left in local space.
 */
#include "engine/BoxCollider2D.h"

namespace engine {

std::vector<Polygon2D::Path> BoxCollider2D::WorldPaths() const {
    Vector2 h = size_ * 0.5f;
    return {{ToWorld({-h.x, -h.y}), ToWorld({h.x, -h.y}), ToWorld({h.x, h.y}), ToWorld({-h.x, h.y})}};
}

}  // namespace engine
