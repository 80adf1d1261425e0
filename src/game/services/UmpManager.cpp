/*
 * Runs the consent flow as a chain of callbacks: Start requests an update, InformationUpdated
 * loads a form if one is available, FormLoaded shows it while consent is required, and
 * FormDismissed loads the next. An error passed to a step is logged and ends the chain. The
 * callbacks go through WhileAlive, so none runs once the component is gone.
 */
#include "game/services/UmpManager.h"

#include "engine/Debug.h"
#include "game/core/LogLines.h"
#include "game/services/Services.h"
#include "game/services/WhileAlive.h"

namespace game {

void UmpManager::Start() {
    ConsentService::RequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    parameters.debugSettings.debugGeography = ConsentService::DebugGeography::EEA;
    parameters.debugSettings.testDeviceHashedIds = {""};
    if (isTest)
        parameters.debugSettings.testDeviceHashedIds.push_back(testDeviceId);
    // Only this first request needs its own guard; the later ones are made inside callbacks that
    // WhileAlive already wraps in Services::Call.
    Services::Call(
        [&] { Services::consent().Update(parameters, WhileAlive(*this, &UmpManager::InformationUpdated)); });
}

void UmpManager::InformationUpdated(const std::optional<ConsentFormError>& error) {
    if (error) {
        engine::Debug::LogError(LogLines::ConsentError + error->Describe());
        engine::Debug::LogError(LogLines::ConsentErrorMessage + error->message);
        engine::Debug::LogError(LogLines::ConsentErrorCode + std::to_string(error->errorCode));
        return;
    }
    if (Services::consent().IsConsentFormAvailable())
        LoadForm();
}

void UmpManager::LoadForm() {
    Services::consent().LoadForm(WhileAlive(*this, &UmpManager::FormLoaded));
}

void UmpManager::FormLoaded(std::shared_ptr<ConsentForm> form, const std::optional<ConsentFormError>& error) {
    if (error) {
        engine::Debug::LogError(error->Describe());
        return;
    }
    if (!form)
        return;
    // The member keeps the form alive after this callback returns, while it is on screen. The next
    // loaded form replaces it.
    form_ = std::move(form);
    if (Services::consent().consentStatus() == ConsentService::ConsentStatus::Required) {
        form_->Show(WhileAlive(*this, &UmpManager::FormDismissed));
    }
}

void UmpManager::FormDismissed(const std::optional<ConsentFormError>& error) {
    if (error) {
        engine::Debug::LogError(error->Describe());
        return;
    }
    // Loading again makes FormLoaded recheck the status, so the form returns only while consent is
    // still required.
    LoadForm();
}

}  // namespace game
