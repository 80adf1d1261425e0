#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/ConsentService.h"
#include "game/services/FallbackAdNetwork.h"
#include "game/services/MediationAdNetwork.h"

namespace servicetests {

// A mediation network the test drives by hand: it records requests and sends only the notices
// the test fires.
struct ScriptedMediation : game::MediationAdNetwork {
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void Initialise() override { initialised.Invoke(); }
    void LoadRewarded(const std::string& adUnitId) override { loads.push_back(adUnitId); }
    bool IsRewardedReady(const std::string&) const override { return ready; }
    void ShowRewarded(const std::string& adUnitId) override {
        shows.push_back(adUnitId);
        ready = false;
    }
    void SetMuted(bool value) override { muted_ = value; }
    bool muted() const override { return muted_; }

    void Loaded() {
        ready = true;
        rewardedLoaded.Invoke(AdInfo{});
    }
    void LoadFailed() { rewardedLoadFailed.Invoke("unit", ErrorInfo{204, "No Fill"}); }
    void Rewarded() { rewardReceived.Invoke(Reward{"reward", 1}, AdInfo{}); }

    std::string sdkKey;
    std::vector<std::string> loads;
    std::vector<std::string> shows;
    bool ready = false;
    bool muted_ = false;
};

// A fallback network that answers every load at once with nothing, and remembers the units asked for.
struct RecordingFallback : game::FallbackAdNetwork {
    void SetiOSAppPauseOnBackground(bool pause) override { pauseOnBackground = pause; }
    void Initialise(std::function<void()> done) override { done(); }
    void LoadRewarded(const std::string& adUnitId, LoadDone done) override {
        units.push_back(adUnitId);
        done(nullptr, LoadError{3, "No fill."});
    }

    bool pauseOnBackground = false;
    std::vector<std::string> units;
};

// A consent SDK whose information update fails, and that keeps the parameters it was given.
struct FailingConsent : game::ConsentService {
    void Update(const RequestParameters& parameters,
                std::function<void(const std::optional<game::ConsentFormError>&)> done) override {
        given = parameters;
        done(game::ConsentFormError{7, "Publisher misconfiguration"});
    }
    bool IsConsentFormAvailable() const override { return true; }
    ConsentStatus consentStatus() const override { return ConsentStatus::Required; }
    void LoadForm(FormLoaded) override { ++formLoads; }

    std::optional<RequestParameters> given;
    int formLoads = 0;
};

}  // namespace servicetests
