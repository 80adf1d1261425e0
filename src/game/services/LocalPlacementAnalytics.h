#pragma once

#include "game/services/PlacementAnalyticsService.h"

namespace game {

// Stand-in placement analytics: every call becomes a record with "service":"placement".
class LocalPlacementAnalytics : public PlacementAnalyticsService {
  public:
    void ReportEvent(const std::string& name, const std::optional<Parameters>& parameters) override;
    void Flush() override;
    void ResumeSession() override;
};

}  // namespace game
