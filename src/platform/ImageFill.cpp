/*
 * Works out which part of the unit square an image covers at its current fill. Shown returns plain
 * and straight fills as rectangles, and turns each radial method into a hub, a start angle and a
 * signed sweep. Wedge then follows the square's border from the first ray to the last, adding the
 * corners passed on the way. Angles are degrees counter-clockwise from the right.
 */
#include "platform/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

using engine::Image;
using engine::Vector2;

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

Vector2 Direction(float degrees) {
    return {std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)};
}

// Where a ray from a point of the unit square leaves it.
Vector2 Exit(Vector2 from, Vector2 direction) {
    float t = 1e9f;
    // Components this close to zero are skipped because the cosine of 90 degrees may come out as a
    // tiny negative number. From (0, 0) that would give t = 0 and end the upward ray where it
    // starts instead of at (0, 1).
    if (direction.x > 1e-6f)
        t = std::min(t, (1.0f - from.x) / direction.x);
    if (direction.x < -1e-6f)
        t = std::min(t, -from.x / direction.x);
    if (direction.y > 1e-6f)
        t = std::min(t, (1.0f - from.y) / direction.y);
    if (direction.y < -1e-6f)
        t = std::min(t, -from.y / direction.y);
    return from + direction * t;
}

std::vector<Vector2> Rectangle(engine::Rect r) {
    if (r.width <= 0.0f || r.height <= 0.0f)
        return {};
    return {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
}

}  // namespace

std::vector<Vector2> ImageFill::Wedge(Vector2 hub, float startDegrees, float sweepDegrees) {
    if (std::fabs(sweepDegrees) < 1e-4f)
        return {};
    const float sign = sweepDegrees < 0.0f ? -1.0f : 1.0f;
    const float sweep = std::min(std::fabs(sweepDegrees), 360.0f);
    // Square corners met on the way, by how far into the sweep they lie.
    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        const Vector2 to = corner - hub;
        // A hub that lies on a corner has no angle to it and is in the fan already.
        if (to.sqrMagnitude() < 1e-10f)
            continue;
        // Measured from the start in the direction of the sweep. From the centre with start 90 and
        // sweep -180, corner (1, 1) at 45 degrees lies 45 along, while (0, 1) at 135 gives -45,
        // wraps to 315 and is left out.
        float along = (std::atan2(to.y, to.x) / kDegrees - startDegrees) * sign;
        along = std::fmod(along, 360.0f);
        if (along < 0.0f)
            along += 360.0f;
        // Corners at either end of the sweep are dropped because the two Exit points already
        // supply them.
        if (along > 1e-3f && along < sweep - 1e-3f)
            corners.emplace_back(along, corner);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vector2> fan{hub, Exit(hub, Direction(startDegrees))};
    for (const auto& corner : corners)
        fan.push_back(corner.second);
    fan.push_back(Exit(hub, Direction(startDegrees + sign * sweep)));
    return fan;
}

std::vector<Vector2> ImageFill::Shown(const Image& image) {
    if (image.type() == Image::Type::Simple)
        return Rectangle({0, 0, 1, 1});
    const float amount = image.fillAmount();
    if (amount <= 0.0f)
        return {};
    // The mask keeps the index inside the four-entry tables below.
    const int origin = image.fillOrigin() & 3;
    const float turn = image.fillClockwise() ? -1.0f : 1.0f;
    switch (image.fillMethod()) {
        case Image::FillMethod::Horizontal:
        case Image::FillMethod::Vertical:
            return Rectangle(image.FilledFraction());
        case Image::FillMethod::Radial90: {
            // Corners bottom left, top left, top right, bottom right; the quarter faces into the square.
            static constexpr Vector2 kHubs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float kInward[4] = {45.0f, -45.0f, -135.0f, 135.0f};
            // The start lies half the opening back from the inward direction. Origin 0, clockwise,
            // at amount 0.5 starts at 90 and sweeps -45, giving the triangle (0, 0), (0, 1), (1,
            // 1).
            return Wedge(kHubs[origin], kInward[origin] - turn * 45.0f, turn * amount * 90.0f);
        }
        case Image::FillMethod::Radial180: {
            // Edges bottom, left, top, right; the half faces into the square.
            static constexpr Vector2 kHubs[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float kInward[4] = {90.0f, 0.0f, -90.0f, 180.0f};
            return Wedge(kHubs[origin], kInward[origin] - turn * 90.0f, turn * amount * 180.0f);
        }
        case Image::FillMethod::Radial360: {
            // Starting at the bottom, right, top or left.
            static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
            return Wedge({0.5f, 0.5f}, kStart[origin], turn * amount * 360.0f);
        }
    }
    return {};
}

}  // namespace platform
