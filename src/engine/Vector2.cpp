/*
 * Interpolates between two vectors and formats them as text.
 */
#include "engine/Vector2.h"

#include <cstdio>

#include "engine/Mathf.h"

namespace engine {

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

std::string Vector2::ToString() const {
    char buffer[64];
    // Two decimals each: 1.5 and −2 give "(1.50, -2.00)".
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", x, y);
    return buffer;
}

}  // namespace engine
