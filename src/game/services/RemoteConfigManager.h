#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/core/RunState.h"
#include "game/services/EventAnalyticsService.h"
#include "game/services/LevelData.h"
#include "game/services/RemoteConfigService.h"

namespace game {

// Starts the event analytics service, fetches the remote configuration once, about 4 s after
// start, and applies it to the remote switches and the remote mask-level order. One live
// instance, kept across scenes; a later one stays inert.
class RemoteConfigManager : public engine::Behaviour {
  public:
    using DependencyStatus = EventAnalyticsService::DependencyStatus;
    using ConsentType = EventAnalyticsService::ConsentType;
    using ConsentStatus = EventAnalyticsService::ConsentStatus;

    static inline engine::Ref<RemoteConfigManager> Instance;

    // The order this run plays: the one kept from the last fetch of an earlier run, else the order
    // configured on the object (empty). A fetch does not change it (see StoredLevelOrder); takeStrFun
    // does, and leaves it null for an empty text.
    std::shared_ptr<LevelData> levelList = std::make_shared<LevelData>();
    ConsentStatus consentStatus = ConsentStatus::Granted;
    EventAnalyticsService::Consent consentdata;

    // The remote switches, at their start values until a fetch has been applied.
    static inline std::string& RemoteLevelOrderText = RunState::Current().RemoteLevelOrderText;
    static inline bool& useLoadingOnNext = RunState::Current().useLoadingOnNext;
    static inline bool& usePopup = RunState::Current().usePopup;
    static inline bool& useFlagPopup = RunState::Current().useFlagPopup;
    static inline bool& allPopups = RunState::Current().allPopups;

    void Awake() override;

    DependencyStatus dependencyStatus() const { return dependencyStatus_; }
    bool initialised() const { return initialised_; }

    void ReportEvent(const std::string& eventName);
    void ReportEvent(const std::string& eventName, const std::string& parameterName,
                     const std::string& parameterValue);
    // levelList = the text read as a level order (null for empty text). A text that cannot be
    // read is logged and leaves levelList as it was; returns whether it was taken.
    bool takeStrFun(const std::string& jsonString);
    // '1' grants ad and analytics storage, anything else denies both.
    void SendConsentDetail(char ad_Personalization);

  private:
    void DependenciesChecked(DependencyStatus status);
    engine::Routine InitialiseAfterWait();
    void Initialise();
    void FetchDataAsync();
    void FetchComplete(RemoteConfigService::TaskOutcome outcome);
    void ActivationComplete();
    void ApplyValues();
    // The text read as a level order, empty for an empty text; none, logged, when it cannot be read.
    static std::optional<LevelData> ReadOrder(const std::string& jsonString);

    DependencyStatus dependencyStatus_ = DependencyStatus::UnavailableOther;
    bool initialised_ = false;
};

}  // namespace game
