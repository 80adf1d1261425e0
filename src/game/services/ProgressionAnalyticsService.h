/*
 * Interface for reporting level progress and named design events.
 */
#pragma once

#include <string>

namespace game {

// Level progression and design events.
class ProgressionAnalyticsService {
  public:
    // Unscoped, so Start and Complete convert to the int status ProgressionEvent takes.
    enum Status { Start = 1, Complete = 2 };
    virtual ~ProgressionAnalyticsService() = default;
    virtual void Initialize() = 0;
    virtual void ProgressionEvent(int status, const std::string& tier1, const std::string& tier2) = 0;
    virtual void DesignEvent(const std::string& name) = 0;
};

}  // namespace game
