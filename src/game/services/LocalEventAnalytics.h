#pragma once

#include <memory>

#include "game/services/EventAnalyticsService.h"

namespace game {

// Stand-in event analytics: every call becomes a record with "service":"events". Its
// dependency check answers after a short delay; it reports a missing dependency when the
// setting "remoteConfig.testOutcome" is "dependency-unavailable".
class LocalEventAnalytics : public EventAnalyticsService,
                            public std::enable_shared_from_this<LocalEventAnalytics> {
  public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void SetConsent(const Consent& consent) override;
};

}  // namespace game
