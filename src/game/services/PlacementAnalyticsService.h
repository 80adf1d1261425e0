#pragma once

#include <map>
#include <optional>
#include <string>

namespace game {

// Named events with an optional text-to-object parameter map, buffered until flushed.
class PlacementAnalyticsService {
  public:
    using Parameters = std::map<std::string, std::string>;
    virtual ~PlacementAnalyticsService() = default;
    virtual void ReportEvent(const std::string& name, const std::optional<Parameters>& parameters) = 0;
    virtual void Flush() = 0;
    virtual void ResumeSession() = 0;
};

}  // namespace game
