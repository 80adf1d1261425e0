/*
 * Weights each corner's texture coordinate by the signed area of the sub-triangle opposite that
 * corner, as a share of the whole area.
 */
#include "game/scratch/Triangle.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

Triangle::Triangle(Vector3 v0_, Vector3 v1_, Vector3 v2_, Vector2 uv0_, Vector2 uv1_, Vector2 uv2_)
    : v0(v0_), v1(v1_), v2(v2_), uv0(uv0_), uv1(uv1_), uv2(uv2_) {}

Vector2 Triangle::GetUV(Vector3 point) const {
    Vector3 n = Vector3::Cross(v0 - v1, v0 - v2);
    float area = n.magnitude();
    if (area == 0.0f)
        return uv0;  // a degenerate triangle maps everything to its first corner
    Vector3 f0 = v0 - point, f1 = v1 - point, f2 = v2 - point;
    // Both cross products are twice an area, so the factor cancels. At v0, f0 is zero, which gives
    // weights 1, 0, 0 and returns uv0.
    auto weight = [&](Vector3 a, Vector3 b) {
        Vector3 c = Vector3::Cross(a, b);
        return c.magnitude() / area * (Vector3::Dot(c, n) >= 0.0f ? 1.0f : -1.0f);
    };
    float a0 = weight(f1, f2), a1 = weight(f2, f0), a2 = weight(f0, f1);
    return uv0 * a0 + uv1 * a1 + uv2 * a2;
}

}  // namespace game
