/*
 * Writes placement events, flushes and session resumes to the analytics log as they are called.
 */
#include "game/services/LocalPlacementAnalytics.h"

#include "game/services/AnalyticsLog.h"

namespace game {

void LocalPlacementAnalytics::ReportEvent(const std::string& name,
                                          const std::optional<Parameters>& parameters) {
    nlohmann::ordered_json record = {{"service", "placement"}, {"event", name}};
    // Without a map the record has no "params" field, while an empty map still writes an empty
    // object.
    if (parameters)
        record["params"] = *parameters;
    AnalyticsLog::Append(record);
}

void LocalPlacementAnalytics::Flush() {
    AnalyticsLog::Append({{"service", "placement"}, {"event", "flush"}});
}

void LocalPlacementAnalytics::ResumeSession() {
    AnalyticsLog::Append({{"service", "placement"}, {"event", "resume_session"}});
}

}  // namespace game
