#include "game/services/LocalAttribution.h"

#include "game/services/AnalyticsLog.h"

namespace game {

void LocalAttribution::TrackEvent(const std::string& token) {
    AnalyticsLog::Append({{"service", "attribution"}, {"event", "event"}, {"token", token}});
}

}  // namespace game
