#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SplineComputer.h"
#include "engine/SpriteShapeController.h"
#include "engine/Vector3.h"

namespace game {

// Gives a sprite shape the outline of a spline path: on the first frame the path's control points are
// put in front of the shape's own points, in order.
class SpriteShapeFill : public engine::Behaviour {
  public:
    engine::Ref<engine::SpriteShapeController> controller;
    engine::Ref<engine::SplineComputer> splineComputer;
    std::vector<engine::Vector3> points;

    void Start() override;
};

}  // namespace game
