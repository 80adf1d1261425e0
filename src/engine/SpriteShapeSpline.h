#pragma once

#include <vector>

#include "engine/Vector3.h"

namespace engine {

/// The outline of a sprite shape: points in the local space of the shape's object, closed unless
/// isOpenEnded. Two neighbouring points may not coincide (an edge needs a direction to be drawn along),
/// so inserting a point onto a neighbour is refused.
class SpriteShapeSpline {
  public:
    bool isOpenEnded = false;

    int GetPointCount() const { return static_cast<int>(points_.size()); }
    /// The origin (and a logged error) for an index outside the points.
    Vector3 GetPosition(int index) const;
    /// Inserts before index (0..count). Refused, with an error, when the index is outside 0..count or the
    /// point coincides with a neighbour.
    [[nodiscard]] bool InsertPointAt(int index, Vector3 point);
    void RemovePointAt(int index);
    void Clear() { points_.clear(); }
    const std::vector<Vector3>& points() const { return points_; }

  private:
    bool CheckIndex(int index, int count) const;
    bool TouchesNeighbour(int index, Vector3 point) const;

    std::vector<Vector3> points_;
};

}  // namespace engine
