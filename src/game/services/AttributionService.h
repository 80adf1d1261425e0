#pragma once

#include <optional>
#include <string>

namespace game {

// Events by token and advert revenue for the attribution service.
class AttributionService {
  public:
    struct AdRevenue {
        std::string source;
        double revenue = 0.0;
        std::string currency;
        std::optional<std::string> network;
        std::optional<std::string> unit;
    };

    virtual ~AttributionService() = default;
    virtual void TrackEvent(const std::string& token) = 0;
    virtual void TrackAdRevenue(const AdRevenue& record) = 0;
};

}  // namespace game
