/*
 * Stores a line's points and derives its width and world box from them. WorldPositions converts
 * local points on each call, and bounds builds on that result, so both follow the transform
 * without any cached state.
 */
#include "engine/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    std::size_t size = static_cast<std::size_t>(std::max(count, 0));
    // Copied before the resize: growing from 2 points to 4 repeats the second point twice, so the
    // added segments have no length.
    Vector3 fill = positions_.empty() ? Vector3::zero() : positions_.back();
    positions_.resize(size, fill);
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount())
        return Vector3::zero();
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer \"" + gameObject().name() + "\": position index " +
                        std::to_string(index) + " outside 0.." + std::to_string(positionCount() - 1));
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace_)
        return positions_;
    std::vector<Vector3> world;
    world.reserve(positions_.size());
    for (const Vector3& p : positions_)
        world.push_back(transform().TransformPoint(p));
    return world;
}

float LineRenderer::WidthAt(float t) const {
    return widthMultiplier_ * Mathf::Lerp(startWidth_, endWidth_, t);
}

Bounds LineRenderer::bounds() const {
    std::vector<Vector3> world = WorldPositions();
    if (world.empty())
        return Bounds(transform().position(), Vector3::zero());
    Bounds box(world.front(), Vector3::zero());
    for (const Vector3& p : world)
        box.Encapsulate(p);
    // The width blend is linear, so its largest value lies at an end. With multiplier 0.5 and
    // widths 2 and 4, the ends are 1 and 2 wide and the box grows by 1 in x and y.
    float half = 0.5f * std::max(WidthAt(0.0f), WidthAt(1.0f));
    box.extents += Vector3{half, half, 0.0f};
    return box;
}

}  // namespace engine
