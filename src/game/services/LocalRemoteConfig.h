#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/services/RemoteConfigService.h"

namespace game {

// Stand-in remote configuration: a fetch serves the JSON object in a file, after a delay.
// The setting "remoteConfig.testOutcome" makes the fetch end as the real service's can:
// "success", "cancelled", "faulted", "throttled" (until "remoteConfig.throttleSeconds" from
// now), "failed", "pending"; "dependency-unavailable" is answered by the event analytics
// stand-in. Values read by key follow the service's rules: text as served, booleans from
// "true"/"false"-like text, a missing key empty or false.
class LocalRemoteConfig : public RemoteConfigService, public std::enable_shared_from_this<LocalRemoteConfig> {
  public:
    explicit LocalRemoteConfig(std::string sourceFile) : sourceFile_(std::move(sourceFile)) {}

    void SetDefaults(const Defaults& defaults, std::function<void()> done) override;
    void Fetch(double cacheExpirationSeconds, std::function<void(TaskOutcome)> done) override;
    void Activate(std::function<void()> done) override;
    ConfigInfo Info() const override { return info_; }
    std::string GetString(const std::string& key) const override;
    bool GetBoolean(const std::string& key) const override;

  private:
    enum class Outcome { Success, Cancelled, Faulted, Throttled, Failed, Pending };

    static Outcome ConfiguredOutcome();
    TaskOutcome CompleteFetch(double cacheExpirationSeconds);
    TaskOutcome ServeFile(double cacheExpirationSeconds);
    void Fail(FetchFailureReason reason);
    // Post the completion back to this service, dropped if it is gone by then.
    void Deliver(float delaySeconds, std::function<void(LocalRemoteConfig&)> completion);

    std::string sourceFile_;
    Defaults defaults_;
    nlohmann::json fetched_ = nlohmann::json::object();
    nlohmann::json active_ = nlohmann::json::object();
    ConfigInfo info_;
    std::optional<double> lastFetchGameTime_;
};

}  // namespace game
