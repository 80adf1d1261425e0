/*
 * Builds shapes from lines and cubic curves and turns them into points, bounds and lengths.
 * Ellipse and RoundedRectangle trace their shape around the origin and let Placed rotate and move
 * it, while Polygon takes its points as they are. Flatten replaces curves with short chords;
 * Length adds up those chords, and Resample uses Length to choose the number of points per
 * segment. A segment does not store its own start, so code that evaluates curves carries the
 * previous end along and must visit segments in order.
 */
#include "content/ShapePath.h"

#include <algorithm>
#include <cmath>

#include "engine/Mathf.h"

namespace content {

using engine::Vector2;

namespace {

// The four weights add up to 1; halfway they are 1/8, 3/8, 3/8 and 1/8. At t = 1 only the end is
// left, so curves finish on their stored end point.
Vector2 CubicPoint(Vector2 p0, const PathSegment& s, float t) {
    float u = 1.0f - t;
    return p0 * (u * u * u) + s.control1 * (3.0f * u * u * t) + s.control2 * (3.0f * u * t * t) +
           s.end * (t * t * t);
}

// Pieces needed so that a cubic's chords stay within `tolerance` of the curve: the control
// polygon's second differences bound the deviation.
int CubicPieces(Vector2 p0, const PathSegment& s, float tolerance) {
    Vector2 d1 = p0 - s.control1 * 2.0f + s.control2;
    Vector2 d2 = s.control1 - s.control2 * 2.0f + s.end;
    float dd = std::max(d1.magnitude(), d2.magnitude());
    // The deviation shrinks with the square of the piece count: a difference of 0.6 at tolerance
    // 0.005 gives the root of 90, about 9.5, so 10 pieces. The lower limit on the tolerance
    // prevents division by zero, and beyond 256 pieces the cap wins over the tolerance.
    float pieces = std::sqrt(0.75f * dd / std::max(tolerance, 1e-4f));
    return std::clamp(static_cast<int>(std::ceil(pieces)), 1, 256);
}

// Control distance of a cubic that approximates a quarter circle.
constexpr float kQuarterArc = 0.5522847f;

// Positive angles turn counter-clockwise with y up: (1, 0) by 90 degrees becomes (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
    float radians = degrees * engine::Mathf::Deg2Rad;
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Maps a path built around the origin onto its centre and rotation.
ShapePath Placed(ShapePath path, Vector2 center, float rotationDegrees) {
    // Rotation comes first, while the shape is still centred on the origin; after the shift it
    // would swing the shape around the origin instead.
    auto place = [&](Vector2 p) { return Rotate(p, rotationDegrees) + center; };
    path.start = place(path.start);
    for (PathSegment& s : path.segments) {
        s.control1 = place(s.control1);
        s.control2 = place(s.control2);
        s.end = place(s.end);
    }
    return path;
}

}  // namespace

ShapePath ShapePath::Ellipse(Vector2 center, Vector2 radii, float rotationDegrees, float startDegrees) {
    auto onEllipse = [&](Vector2 unit) { return Vector2::Scale(unit, radii); };
    ShapePath path;
    path.closed = true;
    // The angle applies to the unit circle before scaling. With radii 2 and 1, 45 degrees starts
    // at about (1.41, 0.71), which is seen from the centre at roughly 27 degrees.
    float angle = startDegrees * engine::Mathf::Deg2Rad;
    Vector2 from{std::cos(angle), std::sin(angle)};
    path.start = onEllipse(from);
    for (int quarter = 0; quarter < 4; ++quarter) {
        float next = angle + engine::Mathf::PI * 0.5f;
        Vector2 to{std::cos(next), std::sin(next)};
        // A tangent is the radius turned a quarter counter-clockwise. From (1, 0) to (0, 1) the
        // control points are about (1, 0.55) and (0.55, 1).
        Vector2 fromTangent{-from.y, from.x};
        Vector2 toTangent{-to.y, to.x};
        path.CurveTo(onEllipse(from + fromTangent * kQuarterArc), onEllipse(to - toTangent * kQuarterArc),
                     onEllipse(to));
        angle = next;
        from = to;
    }
    return Placed(path, center, rotationDegrees);
}

ShapePath ShapePath::RoundedRectangle(Vector2 center, Vector2 size, float cornerRadius,
                                      float rotationDegrees) {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    // Limited to half the shorter side, so opposite corners cannot overlap: a 4 by 1 rectangle
    // with radius 0.8 gets 0.5 and fully round ends.
    float r = std::min({cornerRadius, hx, hy});
    float k = r * kQuarterArc;
    ShapePath path;
    path.closed = true;
    path.start = {-hx + r, hy};
    auto corner = [&](Vector2 from, Vector2 cornerPoint, Vector2 to) {
        if (r <= 0.0f)
            return;
        path.CurveTo(from + (cornerPoint - from).normalized() * k, to + (cornerPoint - to).normalized() * k,
                     to);
    };
    path.LineTo({hx - r, hy});
    corner({hx - r, hy}, {hx, hy}, {hx, hy - r});
    path.LineTo({hx, -hy + r});
    corner({hx, -hy + r}, {hx, -hy}, {hx - r, -hy});
    path.LineTo({-hx + r, -hy});
    corner({-hx + r, -hy}, {-hx, -hy}, {-hx, -hy + r});
    path.LineTo({-hx, hy - r});
    corner({-hx, hy - r}, {-hx, hy}, {-hx + r, hy});
    return Placed(path, center, rotationDegrees);
}

ShapePath ShapePath::Polygon(const std::vector<Vector2>& points) {
    ShapePath path;
    path.closed = true;
    // No points leave a closed path without segments. Otherwise the last edge is not stored; the
    // closed flag implies it.
    if (points.empty())
        return path;
    path.start = points.front();
    for (std::size_t i = 1; i < points.size(); ++i)
        path.LineTo(points[i]);
    return path;
}

void ShapePath::LineTo(Vector2 end) {
    segments.push_back({false, {}, {}, end});
}

void ShapePath::CurveTo(Vector2 control1, Vector2 control2, Vector2 end) {
    segments.push_back({true, control1, control2, end});
}

std::vector<Vector2> ShapePath::Flatten(float tolerance) const {
    std::vector<Vector2> points{start};
    Vector2 from = start;
    for (const PathSegment& s : segments) {
        if (s.cubic) {
            int pieces = CubicPieces(from, s, tolerance);
            // Starts at 1 because the curve's first point is already in the list.
            for (int i = 1; i <= pieces; ++i)
                points.push_back(CubicPoint(from, s, static_cast<float>(i) / static_cast<float>(pieces)));
        } else {
            points.push_back(s.end);
        }
        from = s.end;
    }
    if (closed && points.back() != start)
        points.push_back(start);
    return points;
}

std::vector<Vector2> ShapePath::Resample(float spacing) const {
    std::vector<Vector2> points{start};
    Vector2 from = start;
    auto addSegment = [&](const PathSegment& s) {
        ShapePath piece;
        piece.start = from;
        piece.segments.push_back(s);
        float length = piece.Length();
        // Rounds to the nearest count: length 1 at spacing 0.3 gives 3 pieces. At least one keeps
        // the end of a short segment.
        int pieces = std::max(1, static_cast<int>(std::lround(length / std::max(spacing, 1e-3f))));
        for (int i = 1; i <= pieces; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(pieces);
            points.push_back(s.cubic ? CubicPoint(from, s, t) : Vector2::Lerp(from, s.end, t));
        }
        from = s.end;
    };
    for (const PathSegment& s : segments)
        addSegment(s);
    // The implied closing edge gets points too, unless the last segment already ended on the
    // start.
    if (closed && from != start)
        addSegment({false, {}, {}, start});
    return points;
}

engine::Rect ShapePath::Bounds() const {
    float xMin = start.x, xMax = start.x, yMin = start.y, yMax = start.y;
    auto include = [&](Vector2 p) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    };
    for (const PathSegment& s : segments) {
        // The control points of a straight line carry no meaning and could stretch the box, so
        // they are left out.
        if (s.cubic) {
            include(s.control1);
            include(s.control2);
        }
        include(s.end);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

float ShapePath::Length() const {
    std::vector<Vector2> points = Flatten(0.002f);
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += Vector2::Distance(points[i - 1], points[i]);
    return length;
}

}  // namespace content
