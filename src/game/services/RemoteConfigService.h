#pragma once

#include <functional>
#include <map>
#include <string>

namespace game {

// Remote configuration: defaults, fetch, activate, values by key. Completions are delivered
// on the main thread.
class RemoteConfigService {
  public:
    enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
    enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };
    // How an asynchronous call ended, as its task reports it.
    enum class TaskOutcome { Completed, Cancelled, Faulted };

    struct ConfigInfo {
        LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
        FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
        std::string fetchTime;         // of the last successful fetch
        std::string throttledEndTime;  // when a throttled fetch may be retried
    };

    using Defaults = std::map<std::string, std::string>;

    virtual ~RemoteConfigService() = default;
    virtual void SetDefaults(const Defaults& defaults, std::function<void()> done) = 0;
    // Values fetched less than cacheExpirationSeconds ago are served again instead of asking the server.
    virtual void Fetch(double cacheExpirationSeconds, std::function<void(TaskOutcome)> done) = 0;
    // Makes the fetched values the ones read by key.
    virtual void Activate(std::function<void()> done) = 0;
    virtual ConfigInfo Info() const = 0;

    // A key neither fetched nor given a default reads as empty text or false.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual bool GetBoolean(const std::string& key) const = 0;
};

}  // namespace game
