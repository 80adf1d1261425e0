/*
 * Each Update converts speed and frame time into a new percent on the spline, then places the
 * object there.
 */
#include "engine/SplineFollower.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

void SplineFollower::SetPercent(double percent) {
    percent_ = std::clamp(percent, 0.0, 1.0);
    atEnd_ = percent_ >= 1.0;
    Place();
}

void SplineFollower::Update() {
    if (!follow || !spline)
        return;
    double next = spline->Travel(percent_, static_cast<double>(followSpeed) * Time::deltaTime());
    // At rest the object is left untouched, so other motion can hold it.
    if (next == percent_)
        return;
    percent_ = next;
    Place();
    bool arrived = percent_ >= 1.0;
    bool justArrived = arrived && !atEnd_;
    // Stored before the event is raised, so a handler that calls SetPercent is not overwritten.
    atEnd_ = arrived;
    if (justArrived)
        onEndReached.Invoke(percent_);
}

void SplineFollower::Place() {
    if (spline)
        transform().SetPosition(spline->EvaluatePosition(percent_));
}

}  // namespace engine
