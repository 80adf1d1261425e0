#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector3.h"

namespace engine {

/// A smooth path through control points given in world space: a centripetal Catmull-Rom curve, which
/// passes through every point without loops or cusps. Positions along it are addressed by percent of its
/// length (0 at the first point, 1 at the last), so equal steps of percent are equal distances in the world.
class SplineComputer : public Behaviour {
  public:
    /// World space: moving the object afterwards does not move the path.
    void SetPoints(std::vector<Vector3> worldPoints);
    const std::vector<Vector3>& points() const { return points_; }
    int pointCount() const { return static_cast<int>(points_.size()); }
    /// World position of a control point; an index outside the points is logged and reads as the origin.
    Vector3 GetPointPosition(int index) const;
    void SetPointPosition(int index, Vector3 worldPosition);

    /// Length in world units.
    double length() const;
    /// World position at a percent of the length (clamped to 0..1); the origin when there are no points.
    Vector3 EvaluatePosition(double percent) const;
    /// The percent reached by moving distance world units along the path from percent (backwards when
    /// negative), stopping at either end.
    [[nodiscard]] double Travel(double percent, double distance) const;

  private:
    struct Sample {
        double distance;
        double parameter;  // segment index + fraction within it
    };

    bool IsValidIndex(int index) const;
    void Rebuild() const;
    Vector3 CurvePoint(double parameter) const;
    double ParameterAt(double distance) const;

    std::vector<Vector3> points_;
    // The points without consecutive repeats, and the arc-length table over them; rebuilt on change.
    mutable std::vector<Vector3> distinct_;
    mutable std::vector<Sample> samples_;
    mutable bool dirty_ = true;
};

}  // namespace engine
