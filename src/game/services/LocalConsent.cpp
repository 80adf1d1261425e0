/*
 * Plays the part of a consent service whose replies arrive through ServiceDispatcher after a short
 * delay. Update settles whether consent is required and whether a form can be offered, and
 * LoadForm hands out a form that opens the consent panel when shown. The player's answer is
 * logged, moves the status to Obtained and then reaches the caller as a dismissal without error.
 */
#include "game/services/LocalConsent.h"

#include "game/core/GameSettings.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/LocalConsentPanel.h"
#include "game/services/ServiceDispatcher.h"

namespace game {

namespace {

constexpr float kStepSeconds = 0.2f;

class LocalConsentForm : public ConsentForm {
  public:
    explicit LocalConsentForm(std::function<void()> answered) : answered_(std::move(answered)) {}

    void Show(std::function<void(const std::optional<ConsentFormError>&)> dismissed) override {
        LocalConsentPanel::Show([answered = answered_, dismissed = std::move(dismissed)](bool personalised) {
            AnalyticsLog::Append(
                {{"service", "consent"}, {"event", "answered"}, {"personalised", personalised}});
            // The status changes before the caller hears of the dismissal, so a caller that reads
            // it there finds Obtained. Agreeing and declining both count.
            answered();
            dismissed(std::nullopt);
        });
    }

  private:
    std::function<void()> answered_;
};

}  // namespace

void LocalConsent::Deliver(std::function<void(LocalConsent&)> completion) {
    // Only a weak reference is held during the delay. If the service is gone by then, the
    // completion is dropped and the caller gets no reply.
    ServiceDispatcher::Post(kStepSeconds, [self = weak_from_this(), completion = std::move(completion)] {
        if (auto service = self.lock())
            completion(*service);
    });
}

void LocalConsent::Update(const RequestParameters& parameters,
                          std::function<void(const std::optional<ConsentFormError>&)> done) {
    // No form is offered to a player tagged as under the age of consent.
    const bool underAge = parameters.tagForUnderAgeOfConsent;
    Deliver([underAge, done = std::move(done)](LocalConsent& service) {
        // An answer already given is kept, so a repeated Update does not put the status back to
        // Required.
        if (service.status_ != ConsentStatus::Obtained) {
            service.status_ =
                GameSettings::Flag("consent.required") ? ConsentStatus::Required : ConsentStatus::NotRequired;
        }
        service.formAvailable_ = !underAge;
        done(std::nullopt);
    });
}

void LocalConsent::LoadForm(FormLoaded done) {
    Deliver([done = std::move(done)](LocalConsent& service) {
        auto answered = [self = service.weak_from_this()] {
            if (auto live = self.lock())
                live->status_ = ConsentStatus::Obtained;
        };
        done(std::make_shared<LocalConsentForm>(answered), std::nullopt);
    });
}

}  // namespace game
