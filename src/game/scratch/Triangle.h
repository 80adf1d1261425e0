#pragma once

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace game {

// A triangle in a surface's local space with texture coordinates at its corners, for turning a local
// point into a texture coordinate.
class Triangle {
  public:
    Triangle(engine::Vector3 v0, engine::Vector3 v1, engine::Vector3 v2, engine::Vector2 uv0,
             engine::Vector2 uv1, engine::Vector2 uv2);

    // Signed barycentric interpolation of the corner coordinates; points outside extrapolate.
    engine::Vector2 GetUV(engine::Vector3 point) const;

    engine::Vector3 v0, v1, v2;
    engine::Vector2 uv0, uv1, uv2;
};

}  // namespace game
