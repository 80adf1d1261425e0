/*
 * Computes the shape's world box by transforming each outline point and growing the box around it.
 */
#include "engine/SpriteShapeController.h"

#include "engine/Transform.h"

namespace engine {

Bounds SpriteShapeController::bounds() const {
    const Transform& t = transform();
    Bounds box(t.position(), Vector3::zero());
    const auto& points = spline_.points();
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vector3 world = t.TransformPoint(points[i]);
        // Restarts the box at the first point; otherwise it would also take in the object's
        // position.
        if (i == 0)
            box = Bounds(world, Vector3::zero());
        box.Encapsulate(world);
    }
    return box;
}

}  // namespace engine
