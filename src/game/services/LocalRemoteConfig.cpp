/*
 * Serves configuration values from a local JSON file through the asynchronous steps of a remote
 * service. SetDefaults, Fetch and Activate each finish later through Deliver, and a fetch ends as
 * the test setting demands. Fetched values stay apart from active ones until Activate copies them,
 * so reads by key do not change halfway. The service must be owned by a shared_ptr, or Deliver
 * drops every completion.
 */
#include "game/services/LocalRemoteConfig.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <ctime>
#include <utility>

#include "engine/Debug.h"
#include "engine/Time.h"
#include "game/core/GameSettings.h"
#include "game/core/JsonFile.h"
#include "game/services/ServiceDispatcher.h"

namespace game {

namespace {

// A round trip to the server, and the short local steps around it.
constexpr float kFetchSeconds = 1.0f;
constexpr float kLocalStepSeconds = 0.05f;
constexpr double kDefaultThrottleSeconds = 3600.0;
// A window of more than a year is no window a server sends, and one far larger overflows the clock.
constexpr double kMaxThrottleSeconds = 365.0 * 24.0 * 3600.0;

// Formats in UTC whatever the machine's time zone: the epoch itself gives "1970-01-01T00:00:00Z",
// 20 characters that fit the buffer with their terminator.
std::string UtcText(std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    ::gmtime_r(&seconds, &parts);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text.data();
}

std::string Lowered(std::string text) {
    // The unsigned char parameter matters: passing a negative char to tolower is undefined, and
    // UTF-8 bytes can be negative.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

// Looks the setting up again for each fetch. An unknown word is logged and treated as success, so
// a typing mistake does not stop the configuration from loading.
LocalRemoteConfig::Outcome LocalRemoteConfig::ConfiguredOutcome() {
    static const std::pair<const char*, Outcome> kOutcomes[] = {
        {"success", Outcome::Success},
        {"cancelled", Outcome::Cancelled},
        {"faulted", Outcome::Faulted},
        {"throttled", Outcome::Throttled},
        {"failed", Outcome::Failed},
        {"pending", Outcome::Pending},
        {"dependency-unavailable", Outcome::Success},
    };
    std::string chosen = GameSettings::Text("remoteConfig.testOutcome", "success");
    for (const auto& [name, outcome] : kOutcomes) {
        if (chosen == name)
            return outcome;
    }
    engine::Debug::LogError("Setting remoteConfig.testOutcome \"" + chosen +
                            "\" is not one of success, cancelled, faulted, throttled, failed, pending, "
                            "dependency-unavailable; serving success");
    return Outcome::Success;
}

void LocalRemoteConfig::Deliver(float delaySeconds, std::function<void(LocalRemoteConfig&)> completion) {
    ServiceDispatcher::Post(delaySeconds, [self = weak_from_this(), completion = std::move(completion)] {
        if (auto service = self.lock())
            completion(*service);
    });
}

void LocalRemoteConfig::SetDefaults(const Defaults& defaults, std::function<void()> done) {
    // Replaces the earlier defaults at once; only the completion is delayed.
    defaults_ = defaults;
    Deliver(kLocalStepSeconds, [done = std::move(done)](LocalRemoteConfig&) { done(); });
}

// The outcome is worked out when the delay ends, not when Fetch is called, so the setting and the
// file are read at that later moment.
void LocalRemoteConfig::Fetch(double cacheExpirationSeconds, std::function<void(TaskOutcome)> done) {
    Deliver(kFetchSeconds, [cacheExpirationSeconds, done = std::move(done)](LocalRemoteConfig& service) {
        done(service.CompleteFetch(cacheExpirationSeconds));
    });
}

void LocalRemoteConfig::Activate(std::function<void()> done) {
    Deliver(kLocalStepSeconds, [done = std::move(done)](LocalRemoteConfig& service) {
        // Copies the whole object, so a key missing from the newest fetch also disappears from the
        // active values.
        service.active_ = service.fetched_;
        done();
    });
}

RemoteConfigService::TaskOutcome LocalRemoteConfig::CompleteFetch(double cacheExpirationSeconds) {
    switch (ConfiguredOutcome()) {
        case Outcome::Success:
            return ServeFile(cacheExpirationSeconds);
        case Outcome::Cancelled:
            // The stored status becomes a failure with reason Invalid, so a caller that looks only
            // at Info sees a failure with no specific cause.
            Fail(FetchFailureReason::Invalid);
            return TaskOutcome::Cancelled;
        case Outcome::Faulted:
            Fail(FetchFailureReason::Error);
            return TaskOutcome::Faulted;
        case Outcome::Throttled: {
            // Keeps the window between zero and one year: 7200 stays 7200, -5 becomes 0, and 1e12
            // becomes 31536000 seconds.
            const double window =
                std::clamp(GameSettings::Number("remoteConfig.throttleSeconds", kDefaultThrottleSeconds), 0.0,
                           kMaxThrottleSeconds);
            auto until = std::chrono::system_clock::now() +
                         std::chrono::duration_cast<std::chrono::system_clock::duration>(
                             std::chrono::duration<double>(window));
            Fail(FetchFailureReason::Throttled);
            info_.throttledEndTime = UtcText(until);
            return TaskOutcome::Faulted;
        }
        // The task itself completes although the fetch failed, so callers must check the status in
        // Info and not just the task outcome.
        case Outcome::Failed:
            Fail(FetchFailureReason::Error);
            return TaskOutcome::Completed;
        case Outcome::Pending:
            // Leaves the failure reason from the previous fetch in place, so it has no meaning
            // while the status is pending.
            info_.lastFetchStatus = LastFetchStatus::Pending;
            return TaskOutcome::Completed;
    }
    return TaskOutcome::Faulted;
}

RemoteConfigService::TaskOutcome LocalRemoteConfig::ServeFile(double cacheExpirationSeconds) {
    const double now = engine::Time::timeAsDouble();
    // Age is measured in game time. A fetch at 100 s with a 60 s expiration is reused at 130 s but
    // read again at 160 s; an expiration of 0 always reads the file.
    bool cached = lastFetchGameTime_ && now - *lastFetchGameTime_ < cacheExpirationSeconds;
    if (!cached) {
        // Read into a local first, so a missing or malformed file leaves the previously fetched
        // values and their time untouched.
        nlohmann::json values;
        if (std::string error = ReadJsonObjectFile(sourceFile_, "remote configuration file", values);
            !error.empty()) {
            engine::Debug::LogError(error);
            Fail(FetchFailureReason::Error);
            return TaskOutcome::Faulted;
        }
        fetched_ = std::move(values);
        lastFetchGameTime_ = now;
        info_.fetchTime = UtcText(std::chrono::system_clock::now());
    }
    // Also reached from the cache, which clears an earlier failure but keeps the fetch time of the
    // last real read.
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.lastFetchFailureReason = FetchFailureReason::Invalid;
    return TaskOutcome::Completed;
}

void LocalRemoteConfig::Fail(FetchFailureReason reason) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = reason;
}

// Active values win over defaults. Anything that is not a JSON string is returned as JSON text, so
// the number 5 reads as "5" and true as "true".
std::string LocalRemoteConfig::GetString(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end())
        return it->is_string() ? it->get<std::string>() : it->dump();
    if (auto it = defaults_.find(key); it != defaults_.end())
        return it->second;
    return {};
}

// Compares the lowercased text with two word lists: "Yes" is true and "OFF" is false. A missing
// key reads as empty text, which is on the false list and so logs nothing. Other text such as
// "maybe" is logged and counts as false.
bool LocalRemoteConfig::GetBoolean(const std::string& key) const {
    static const char* const kTrue[] = {"1", "true", "t", "yes", "y", "on"};
    static const char* const kFalse[] = {"", "0", "false", "f", "no", "n", "off"};
    const std::string text = Lowered(GetString(key));
    auto matches = [&](const char* word) { return text == word; };
    if (std::any_of(std::begin(kTrue), std::end(kTrue), matches))
        return true;
    if (!std::any_of(std::begin(kFalse), std::end(kFalse), matches)) {
        engine::Debug::LogError("Remote value \"" + key + "\" is not a boolean: " + GetString(key));
    }
    return false;
}

}  // namespace game
