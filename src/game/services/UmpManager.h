#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "game/core/GameSettings.h"
#include "game/services/ConsentForm.h"

namespace game {

// The advert consent form at start: on its first frame it updates the consent information and
// shows the form while consent is required. Independent of advert loading.
class UmpManager : public engine::Behaviour {
  public:
    bool isTest = GameSettings::Flag("consent.isTest");
    std::string testDeviceId = GameSettings::Text("consent.testDeviceId");

    void Start() override;

  private:
    void InformationUpdated(const std::optional<ConsentFormError>& error);
    void LoadForm();
    void FormLoaded(std::shared_ptr<ConsentForm> form, const std::optional<ConsentFormError>& error);
    void FormDismissed(const std::optional<ConsentFormError>& error);

    std::shared_ptr<ConsentForm> form_;
};

}  // namespace game
