#include "game/ui/SpriteShapeFill.h"

namespace game {

void SpriteShapeFill::Start() {
    if (!controller || !splineComputer)
        return;
    points.clear();
    for (int i = 0; i < splineComputer->pointCount(); ++i)
        points.push_back(splineComputer->GetPointPosition(i));
    engine::SpriteShapeSpline& spline = controller->spline();
    // A point refused for repeating its neighbour is skipped (and logged); the next one takes its index,
    // so the rest of the path still lands ahead of the shape's own points.
    int inserted = 0;
    for (const engine::Vector3& point : points)
        if (spline.InsertPointAt(inserted, point))
            ++inserted;
}

}  // namespace game
