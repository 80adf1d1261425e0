/*
 * Turns each statistics call into one JSON record and appends it to the analytics log at once. It
 * keeps no state, so calls are independent and none depends on Initialize having run.
 */
#include "game/services/LocalGameStatistics.h"

#include "game/services/AnalyticsLog.h"

namespace game {

void LocalGameStatistics::Initialize() {
    AnalyticsLog::Append({{"service", "statistics"}, {"event", "initialize"}});
}

// The type is logged as the bare number the caller passed, without a range check.
void LocalGameStatistics::ProgressionEvent(int type, const std::string& environment,
                                           const std::string& stage) {
    AnalyticsLog::Append({{"service", "statistics"},
                          {"event", "progression"},
                          {"type", type},
                          {"environment", environment},
                          {"stage", stage}});
}

void LocalGameStatistics::AdEvent(int type, const std::string& location, const std::string& unit,
                                  const std::string& provider) {
    AnalyticsLog::Append({{"service", "statistics"},
                          {"event", "ad"},
                          {"type", type},
                          {"location", location},
                          {"unit", unit},
                          {"provider", provider}});
}

// Provider comes before unit here, while AdEvent takes unit before provider. All are strings, so
// swapped arguments would compile and mislabel the record. Revenue is stored as a JSON number.
void LocalGameStatistics::AdRevenueEvent(int type, const std::string& provider, const std::string& unit,
                                         double revenue) {
    AnalyticsLog::Append({{"service", "statistics"},
                          {"event", "ad_revenue"},
                          {"type", type},
                          {"provider", provider},
                          {"unit", unit},
                          {"revenue", revenue}});
}

}  // namespace game
