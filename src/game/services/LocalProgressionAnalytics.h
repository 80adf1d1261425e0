#pragma once

#include "game/services/ProgressionAnalyticsService.h"

namespace game {

// Stand-in progression analytics: every call becomes a record with "service":"progression".
class LocalProgressionAnalytics : public ProgressionAnalyticsService {
  public:
    void Initialize() override;
    void ProgressionEvent(int status, const std::string& tier1, const std::string& tier2) override;
    void DesignEvent(const std::string& name) override;
};

}  // namespace game
