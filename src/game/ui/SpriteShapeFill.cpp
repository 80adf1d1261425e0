#include "game/ui/SpriteShapeFill.h"

namespace game {

void SpriteShapeFill::Start() {
    if (!controller || !splineComputer)
        return;
    points.clear();
    for (int i = 0; i < splineComputer->pointCount(); ++i)
        points.push_back(splineComputer->GetPointPosition(i));
    engine::SpriteShapeSpline& spline = controller->spline();
    for (std::size_t i = 0; i < points.size(); ++i)
        spline.InsertPointAt(static_cast<int>(i), points[i]);
}

}  // namespace game
