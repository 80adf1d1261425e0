/*
 * Turns control points into a curve addressed by arc length. Changing points only marks the caches
 * stale; the next length or position query runs Rebuild, which drops consecutive repeats and walks
 * the curve to tabulate distance against parameter. EvaluatePosition turns a percent into a
 * distance, ParameterAt turns that into a segment parameter, and CurvePoint evaluates the curve
 * there. The caches are mutable and unlocked, so even const queries may write to them.
 */
#include "engine/SplineComputer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"

namespace engine {

namespace {

// Length is summed over straight chords between samples, so a higher count follows the curve more
// closely but costs more evaluations on every rebuild.
constexpr int kSamplesPerSegment = 48;
// 0.5 makes the curve centripetal: knot spacing by the square root of the chord lengths.
constexpr double kKnotExponent = 0.5;

// A chord of length 4 advances the knot by 2, one of length 9 by 3. Coinciding points would give
// equal knots and a zero span for Blend to divide by, hence the removal of repeats in Rebuild.
double Knot(double previous, Vector3 a, Vector3 b) {
    return previous + std::pow(static_cast<double>(Vector3::Distance(a, b)), kKnotExponent);
}

// Linear in t: gives a at ta and b at tb, and extrapolates outside that range, as CatmullRom needs
// for its outer pairs.
Vector3 Blend(Vector3 a, Vector3 b, double ta, double tb, double t) {
    double span = tb - ta;
    return a * static_cast<float>((tb - t) / span) + b * static_cast<float>((t - ta) / span);
}

// Point at parameter u in [0, 1] between p1 and p2, with p0 and p3 as the neighbours (Barry and Goldman).
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, double u) {
    double t0 = 0.0;
    double t1 = Knot(t0, p0, p1);
    double t2 = Knot(t1, p1, p2);
    double t3 = Knot(t2, p2, p3);
    double t = t1 + (t2 - t1) * u;
    Vector3 a1 = Blend(p0, p1, t0, t1, t);
    Vector3 a2 = Blend(p1, p2, t1, t2, t);
    Vector3 a3 = Blend(p2, p3, t2, t3, t);
    Vector3 b1 = Blend(a1, a2, t0, t2, t);
    Vector3 b2 = Blend(a2, a3, t1, t3, t);
    return Blend(b1, b2, t1, t2, t);
}

}  // namespace

void SplineComputer::SetPoints(std::vector<Vector3> worldPoints) {
    points_ = std::move(worldPoints);
    dirty_ = true;
}

bool SplineComputer::IsValidIndex(int index) const {
    if (index >= 0 && index < pointCount())
        return true;
    Debug::LogError("Spline point " + std::to_string(index) + " does not exist on '" + gameObject().name() +
                    "' (it has " + std::to_string(pointCount()) + " points)");
    return false;
}

Vector3 SplineComputer::GetPointPosition(int index) const {
    return IsValidIndex(index) ? points_[static_cast<std::size_t>(index)] : Vector3::zero();
}

void SplineComputer::SetPointPosition(int index, Vector3 worldPosition) {
    if (!IsValidIndex(index))
        return;
    points_[static_cast<std::size_t>(index)] = worldPosition;
    dirty_ = true;
}

void SplineComputer::Rebuild() const {
    if (!dirty_)
        return;
    dirty_ = false;
    distinct_.clear();
    for (Vector3 p : points_) {
        // Compares with the last point kept, so A, A, B, A becomes A, B, A; a path may still
        // return to an earlier point.
        if (distinct_.empty() || distinct_.back() != p)
            distinct_.push_back(p);
    }
    samples_.clear();
    // This entry exists even without points, so length() can always read the last sample.
    samples_.push_back({0.0, 0.0});
    int segments = static_cast<int>(distinct_.size()) - 1;
    Vector3 previous = distinct_.empty() ? Vector3::zero() : distinct_.front();
    double distance = 0.0;
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            // Segment 1 at k = 24 gives 1.5. k starts at 1 because the previous segment's last
            // sample already covers the shared point.
            double parameter = s + static_cast<double>(k) / kSamplesPerSegment;
            Vector3 point = CurvePoint(parameter);
            distance += Vector3::Distance(previous, point);
            samples_.push_back({distance, parameter});
            previous = point;
        }
    }
}

Vector3 SplineComputer::CurvePoint(double parameter) const {
    int last = static_cast<int>(distinct_.size()) - 1;
    if (last <= 0)
        return distinct_.empty() ? Vector3::zero() : distinct_.front();
    // The final parameter belongs to the last segment: with four points, 3.0 is clamped to segment
    // 2 and u becomes 1.
    int segment = std::clamp(static_cast<int>(std::floor(parameter)), 0, last - 1);
    double u = std::clamp(parameter - segment, 0.0, 1.0);
    auto at = [this](int i) { return distinct_[static_cast<std::size_t>(i)]; };
    Vector3 p1 = at(segment);
    Vector3 p2 = at(segment + 1);
    // Beyond the ends the path continues straight: mirror the neighbour through the end point.
    Vector3 p0 = segment > 0 ? at(segment - 1) : p1 * 2.0f - p2;
    Vector3 p3 = segment + 2 <= last ? at(segment + 2) : p2 * 2.0f - p1;
    return CatmullRom(p0, p1, p2, p3, u);
}

double SplineComputer::length() const {
    Rebuild();
    return samples_.back().distance;
}

// Finds the first sample at or beyond the distance and interpolates from the one before: 3 between
// samples at 2 and 4 gives the midpoint of their parameters. Needs an up-to-date table, so callers
// run Rebuild first.
double SplineComputer::ParameterAt(double distance) const {
    auto after = std::lower_bound(samples_.begin(), samples_.end(), distance,
                                  [](const Sample& s, double d) { return s.distance < d; });
    if (after == samples_.begin())
        return 0.0;
    if (after == samples_.end())
        return samples_.back().parameter;
    auto before = after - 1;
    double span = after->distance - before->distance;
    double fraction = span > 0.0 ? (distance - before->distance) / span : 0.0;
    return before->parameter + (after->parameter - before->parameter) * fraction;
}

Vector3 SplineComputer::EvaluatePosition(double percent) const {
    Rebuild();
    if (distinct_.empty())
        return Vector3::zero();
    double total = samples_.back().distance;
    if (total <= 0.0)
        return distinct_.front();
    percent = std::clamp(percent, 0.0, 1.0);
    // Returns the end point itself, free of rounding from the table and the curve.
    if (percent >= 1.0)
        return distinct_.back();
    return CurvePoint(ParameterAt(percent * total));
}

double SplineComputer::Travel(double percent, double distance) const {
    double total = length();
    if (total <= 0.0)
        return std::clamp(percent, 0.0, 1.0);
    // On a path of length 20, moving 5 from 0.25 reaches 0.5.
    return std::clamp(percent + distance / total, 0.0, 1.0);
}

}  // namespace engine
