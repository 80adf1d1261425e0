#pragma once

#include "game/services/GameStatisticsService.h"

namespace game {

// Stand-in game statistics: every call becomes a record with "service":"statistics".
class LocalGameStatistics : public GameStatisticsService {
  public:
    void Initialize() override;
    void ProgressionEvent(int type, const std::string& environment, const std::string& stage) override;
    void AdEvent(int type, const std::string& location, const std::string& unit,
                 const std::string& provider) override;
    void AdRevenueEvent(int type, const std::string& provider, const std::string& unit,
                        double revenue) override;
};

}  // namespace game
