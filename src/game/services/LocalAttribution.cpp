/*
 * Turns each attribution call into one record appended to the analytics log. The "event" field
 * tells plain events from advert revenue.
 */
#include "game/services/LocalAttribution.h"

#include "game/services/AnalyticsLog.h"

namespace game {

void LocalAttribution::TrackEvent(const std::string& token) {
    AnalyticsLog::Append({{"service", "attribution"}, {"event", "event"}, {"token", token}});
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& record) {
    nlohmann::ordered_json entry = {{"service", "attribution"},
                                    {"event", "ad_revenue"},
                                    {"source", record.source},
                                    {"revenue", record.revenue},
                                    {"currency", record.currency}};
    // Network and unit are optional. When one is not given its key is left out of the record
    // instead of being written as null.
    if (record.network)
        entry["network"] = *record.network;
    if (record.unit)
        entry["unit"] = *record.unit;
    AnalyticsLog::Append(entry);
}

}  // namespace game
