/*
 * Interface for asking about advert consent and fetching the form. Update and LoadForm report
 * through callbacks, while the form's availability and the consent status are read directly from
 * return values.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/ConsentForm.h"

namespace game {

// The advert consent SDK: consent information and its form. Completions are delivered on the
// main thread.
class ConsentService {
  public:
    enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
    enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

    struct DebugSettings {
        DebugGeography debugGeography = DebugGeography::Disabled;
        std::vector<std::string> testDeviceHashedIds;
    };
    // The defaults are the plain case: no under-age tag, debug geography disabled and no test
    // devices.
    struct RequestParameters {
        bool tagForUnderAgeOfConsent = false;
        DebugSettings debugSettings;
    };
    using FormLoaded =
        std::function<void(std::shared_ptr<ConsentForm> form, const std::optional<ConsentFormError>& error)>;

    virtual ~ConsentService() = default;
    // An empty optional passed to done means that the update brought no error.
    virtual void Update(const RequestParameters& parameters,
                        std::function<void(const std::optional<ConsentFormError>&)> done) = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual ConsentStatus consentStatus() const = 0;
    // The form arrives as a shared pointer, so the receiver can keep it after the callback returns
    // and show it later.
    virtual void LoadForm(FormLoaded done) = 0;
};

}  // namespace game
