#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace game {

class PlacementAnalyticsService;

// Placement events ("RewardedAdPlacement" and friends). One live instance, kept across scenes.
class AMAnalytics : public engine::Behaviour {
  public:
    static inline engine::Ref<AMAnalytics> inst;

    void Awake() override;

    void ReportEvent(const std::string& eventName);
    // The one-entry map carries this fixed value with the key.
    void ReportEvent(const std::string& eventName, const std::string& key);
    void ReportEvent(const std::string& eventName, const std::string& key, const std::string& value);
    void ResumeSession();

  private:
    // Created once per process, under a lock.
    static PlacementAnalyticsService& Handle();
};

}  // namespace game
