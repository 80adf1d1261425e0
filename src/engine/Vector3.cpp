/*
 * Interpolates, steps and formats three-component vectors; the blends clamp t first and then share
 * LerpUnclamped.
 */
#include "engine/Vector3.h"

#include <cstdio>

#include "engine/Mathf.h"

namespace engine {

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float distance = delta.magnitude();
    // Returns the target exactly rather than overshooting, and keeps the division below away from
    // zero. From 0 to 10 on x with a step of 3 the result is 3.
    if (distance <= maxDistanceDelta || distance == 0.0f)
        return target;
    return current + delta / distance * maxDistanceDelta;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float lengthA = a.magnitude();
    float lengthB = b.magnitude();
    // A near-zero vector has no direction to turn.
    if (lengthA < 1e-6f || lengthB < 1e-6f)
        return LerpUnclamped(a, b, t);
    Vector3 dirA = a / lengthA;
    Vector3 dirB = b / lengthB;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    float theta = std::acos(dot) * t;
    // The part of dirB at right angles to dirA; together they span the plane of the turn.
    Vector3 relative = dirB - dirA * dot;
    if (relative.sqrMagnitude() < 1e-12f) {
        // Parallel or opposite: fall back to a straight blend of the directions.
        return LerpUnclamped(dirA, dirB, t).normalized() * Mathf::LerpUnclamped(lengthA, lengthB, t);
    }
    relative = relative.normalized();
    Vector3 direction = dirA * std::cos(theta) + relative * std::sin(theta);
    return direction * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

std::string Vector3::ToString() const {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", x, y, z);
    return buffer;
}

}  // namespace engine
