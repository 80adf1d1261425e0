#pragma once

#include "engine/Behaviour.h"
#include "game/services/EventAnalyticsService.h"

namespace game {

// Minimal start of the event analytics service: on its first frame it checks the service's
// dependencies and, when they are there, turns collection on and sets the sign-up method.
class EventAnalyticsHandler : public engine::Behaviour {
  public:
    void Start() override;

    // Collection on, then the sign-up method property; shared with the remote configuration start.
    static void EnableCollection();
    static void LogUnavailable(EventAnalyticsService::DependencyStatus status);
};

}  // namespace game
