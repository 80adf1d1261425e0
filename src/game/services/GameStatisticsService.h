/*
 * Defines the interface through which the game reports progression, adverts and advert revenue.
 * Types travel as plain ints, so callers pass the enum values and AdTypeName turns an advert type
 * into text.
 */
#pragma once

#include <string>

namespace game {

// Progression, advert and advert revenue events of the game statistics service.
class GameStatisticsService {
  public:
    enum ProgressionType { Started = 0, Completed = 1 };
    enum AdType { Undefined = 0, Reward = 1 };
    // Values other than Reward, including ones outside the enum, give "Undefined".
    static const char* AdTypeName(int type) { return type == Reward ? "Reward" : "Undefined"; }
    virtual ~GameStatisticsService() = default;
    virtual void Initialize() = 0;
    virtual void ProgressionEvent(int type, const std::string& environment, const std::string& stage) = 0;
    virtual void AdEvent(int type, const std::string& location, const std::string& unit,
                         const std::string& provider) = 0;
    virtual void AdRevenueEvent(int type, const std::string& provider, const std::string& unit,
                                double revenue) = 0;
};

}  // namespace game
