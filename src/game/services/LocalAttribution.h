#pragma once

#include "game/services/AttributionService.h"

namespace game {

// Stand-in attribution: every call becomes a record with "service":"attribution".
class LocalAttribution : public AttributionService {
  public:
    void TrackEvent(const std::string& token) override;
    void TrackAdRevenue(const AdRevenue& record) override;
};

}  // namespace game
