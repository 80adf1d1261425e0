/*
 * Writes each analytics call to the analytics log as one record, with "event" naming the kind of
 * call or the logged event itself. The dependency check is the one call that answers back: it
 * waits a moment through ServiceDispatcher, logs its result and then passes it to the caller.
 */
#include "game/services/LocalEventAnalytics.h"

#include "game/core/GameSettings.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/ServiceDispatcher.h"

namespace game {

namespace {

constexpr float kCheckSeconds = 0.1f;

}  // namespace

void LocalEventAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    ServiceDispatcher::Post(kCheckSeconds, [self = weak_from_this(), done = std::move(done)] {
        // If the service was destroyed during the delay, nothing is logged and done is not called.
        if (!self.lock())
            return;
        // The setting is read when the delay ends, not when the check is requested.
        bool missing = GameSettings::Text("remoteConfig.testOutcome") == "dependency-unavailable";
        DependencyStatus status =
            missing ? DependencyStatus::UnavailableMissing : DependencyStatus::Available;
        AnalyticsLog::Append(
            {{"service", "events"}, {"event", "dependency_check"}, {"status", StatusName(status)}});
        done(status);
    });
}

void LocalEventAnalytics::SetCollectionEnabled(bool enabled) {
    AnalyticsLog::Append({{"service", "events"}, {"event", "collection_enabled"}, {"enabled", enabled}});
}

void LocalEventAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    AnalyticsLog::Append(
        {{"service", "events"}, {"event", "user_property"}, {"name", name}, {"value", value}});
}

void LocalEventAnalytics::LogEvent(const std::string& name) {
    AnalyticsLog::Append({{"service", "events"}, {"event", name}});
}

void LocalEventAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // Starting from an explicit object makes an empty parameter list appear as {}, where a default
    // JSON value would be null.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const Parameter& parameter : parameters) {
        // The visit stores the value in its own type, so a number stays a number in the record. If
        // a name occurs twice, the later value replaces the earlier one.
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    AnalyticsLog::Append({{"service", "events"}, {"event", name}, {"params", params}});
}

void LocalEventAnalytics::SetConsent(const Consent& consent) {
    nlohmann::ordered_json kinds = nlohmann::ordered_json::object();
    for (const auto& [type, status] : consent)
        kinds[ConsentTypeName(type)] = ConsentStatusName(status);
    AnalyticsLog::Append({{"service", "events"}, {"event", "consent"}, {"consent", kinds}});
}

}  // namespace game
