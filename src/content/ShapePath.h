#pragma once

#include <vector>

#include "engine/Rect.h"
#include "engine/Vector2.h"

namespace content {

// One piece of a path: a straight line or a cubic curve ending at `end`.
struct PathSegment {
    bool cubic = false;
    engine::Vector2 control1;
    engine::Vector2 control2;
    engine::Vector2 end;
};

// Every picture shape is held as a path of lines and cubic curves, in picture coordinates
// (world units, origin at the picture centre, y up).
class ShapePath {
  public:
    engine::Vector2 start;
    std::vector<PathSegment> segments;
    bool closed = false;

    // An ellipse traced counter-clockwise from `startDegrees` (0 = right, 90 = top).
    static ShapePath Ellipse(engine::Vector2 center, engine::Vector2 radii, float rotationDegrees,
                             float startDegrees);
    // A rectangle traced clockwise from its top-left corner; `cornerRadius` 0 gives sharp corners.
    static ShapePath RoundedRectangle(engine::Vector2 center, engine::Vector2 size, float cornerRadius,
                                      float rotationDegrees);
    static ShapePath Polygon(const std::vector<engine::Vector2>& points);

    void LineTo(engine::Vector2 end);
    void CurveTo(engine::Vector2 control1, engine::Vector2 control2, engine::Vector2 end);

    // Number of points that define the path: the start and every segment end.
    std::size_t PointCount() const { return segments.size() + 1; }
    engine::Vector2 EndPoint() const { return segments.empty() ? start : segments.back().end; }

    // The path as a polyline whose distance from the true curve stays within `tolerance`.
    // A closed path ends on its start point again.
    std::vector<engine::Vector2> Flatten(float tolerance) const;
    // Points about `spacing` apart along every segment, keeping every segment end, so a spline
    // through them follows corners and straight lines closely.
    std::vector<engine::Vector2> Resample(float spacing) const;
    // Bounds of the control polygon, which contains the whole path.
    engine::Rect Bounds() const;
    float Length() const;
};

}  // namespace content
