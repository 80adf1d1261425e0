#pragma once

#include "engine/Collider2D.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"

namespace game {

// One step of a marker following the finger inside an area: it covers `speed` (0 to 1) of the way to
// target, or toward the area's nearest point when target lies outside. Returns whether the marker is
// being moved, which is when the colouring sound plays.
bool BoundedDragStep(engine::Transform& marker, const engine::Collider2D* area, engine::Vector2 target,
                     float speed);

}  // namespace game
