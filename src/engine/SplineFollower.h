#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/SplineComputer.h"

namespace engine {

/// Moves its object along a spline at followSpeed world units per second while follow is on (and the
/// component is enabled), placing the object's world position on the path. Reaching the end stops it there
/// and raises onEndReached once with the percent reached (1); it is raised again only after the follower
/// has been set back and arrives anew. A follower starts still, at percent 0, and does not touch its
/// object until it moves or its percent is set, so other motion (tweens) can place it meanwhile.
class SplineFollower : public Behaviour {
  public:
    /// Not owned; a follower whose spline is gone stands still.
    Ref<SplineComputer> spline;
    float followSpeed = 1.0f;
    bool follow = false;
    /// Raised inside Update, on the main thread.
    Event<double> onEndReached;

    double percent() const { return percent_; }
    /// Jumps to a percent of the path (clamped to 0..1) and places the object there; raises no event.
    void SetPercent(double percent);

    void Update() override;

  private:
    void Place();

    double percent_ = 0.0;
    bool atEnd_ = false;
};

}  // namespace engine
