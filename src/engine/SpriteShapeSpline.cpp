/*
 * Edits the outline behind index checks that log an error and leave the points unchanged when they
 * fail. Insertion also compares the new point with the two it would sit between.
 */
#include "engine/SpriteShapeSpline.h"

#include <string>

#include "engine/Debug.h"

namespace engine {

bool SpriteShapeSpline::CheckIndex(int index, int count) const {
    if (index >= 0 && index < count)
        return true;
    Debug::LogError("Sprite shape point index " + std::to_string(index) + " is outside 0.." +
                    std::to_string(count - 1));
    return false;
}

Vector3 SpriteShapeSpline::GetPosition(int index) const {
    return CheckIndex(index, GetPointCount()) ? points_[static_cast<std::size_t>(index)] : Vector3::zero();
}

bool SpriteShapeSpline::TouchesNeighbour(int index, Vector3 point) const {
    auto at = [this](int i) { return points_[static_cast<std::size_t>(i)]; };
    // Before insertion, index - 1 and index hold the future neighbours. At either end of the list
    // one of them is absent and is skipped.
    return (index > 0 && at(index - 1) == point) || (index < GetPointCount() && at(index) == point);
}

bool SpriteShapeSpline::InsertPointAt(int index, Vector3 point) {
    // One more than the count is allowed so that a point can be appended: with three points, index
    // 3 is valid here but not for reading or removal.
    if (!CheckIndex(index, GetPointCount() + 1))
        return false;
    if (TouchesNeighbour(index, point)) {
        Debug::LogError("Sprite shape point " + point.ToString() + " at index " + std::to_string(index) +
                        " is too close to its neighbour");
        return false;
    }
    points_.insert(points_.begin() + index, point);
    return true;
}

void SpriteShapeSpline::RemovePointAt(int index) {
    if (CheckIndex(index, GetPointCount()))
        points_.erase(points_.begin() + index);
}

}  // namespace engine
