#pragma once

#include <string>

namespace game {

// Events by token for the attribution service.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void TrackEvent(const std::string& token) = 0;
};

}  // namespace game
