#pragma once

#include <memory>

#include "game/services/ConsentService.h"

namespace game {

// Stand-in consent SDK: consent is required when the setting "consent.required" is on, until
// the player has answered the consent panel once in this run.
class LocalConsent : public ConsentService, public std::enable_shared_from_this<LocalConsent> {
  public:
    void Update(const RequestParameters& parameters,
                std::function<void(const std::optional<ConsentFormError>&)> done) override;
    bool IsConsentFormAvailable() const override { return formAvailable_; }
    ConsentStatus consentStatus() const override { return status_; }
    void LoadForm(FormLoaded done) override;

  private:
    void Deliver(std::function<void(LocalConsent&)> completion);

    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
};

}  // namespace game
