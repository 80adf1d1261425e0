#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace game {

// Event analytics: dependency check, collection switch, user properties, events, consent.
// Completions are delivered on the main thread.
class EventAnalyticsService {
  public:
    enum class DependencyStatus {
        Available = 0,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailablePermission,
        UnavailableUpdateRequired,
        UnavailableUpdating,
        UnavailableOther,
    };
    enum class ConsentType { AdStorage = 0, AnalyticsStorage = 1 };
    enum class ConsentStatus { Granted = 0, Denied = 1 };
    using Consent = std::map<ConsentType, ConsentStatus>;

    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;
    };

    // The service's standard user property for how the player signed up.
    static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

    static const char* StatusName(DependencyStatus status);
    static const char* ConsentTypeName(ConsentType type);
    static const char* ConsentStatusName(ConsentStatus status);

    virtual ~EventAnalyticsService() = default;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    // Parameters keep their order.
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetConsent(const Consent& consent) = 0;
};

}  // namespace game
