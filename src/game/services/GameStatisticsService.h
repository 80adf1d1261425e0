#pragma once

#include <string>

namespace game {

// Progression, advert and advert revenue events of the game statistics service.
class GameStatisticsService {
public:
    enum ProgressionType { Started = 0, Completed = 1 };
    enum AdType { Reward = 1 };
    virtual ~GameStatisticsService() = default;
    virtual void Initialize() = 0;
    virtual void ProgressionEvent(int type, const std::string& environment, const std::string& stage) = 0;
    virtual void AdEvent(int type, const std::string& location, const std::string& unit,
                         const std::string& provider) = 0;
};

}  // namespace game
