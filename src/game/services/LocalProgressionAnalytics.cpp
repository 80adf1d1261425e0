/*
 * Records progression and design events in the analytics log, one entry per call and with no state
 * between them.
 */
#include "game/services/LocalProgressionAnalytics.h"

#include "game/services/AnalyticsLog.h"

namespace game {

void LocalProgressionAnalytics::Initialize() {
    AnalyticsLog::Append({{"service", "progression"}, {"event", "initialize"}});
}

// The status is logged as a plain number, so values outside the Status enum are written as well.
void LocalProgressionAnalytics::ProgressionEvent(int status, const std::string& tier1,
                                                 const std::string& tier2) {
    AnalyticsLog::Append({{"service", "progression"},
                          {"event", "progression"},
                          {"status", status},
                          {"tier1", tier1},
                          {"tier2", tier2}});
}

// The event name goes into its own field, since "event" holds the kind of record.
void LocalProgressionAnalytics::DesignEvent(const std::string& name) {
    AnalyticsLog::Append({{"service", "progression"}, {"event", "design"}, {"name", name}});
}

}  // namespace game
