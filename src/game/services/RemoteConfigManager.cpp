/*
 * Drives the remote configuration from start-up to applied values, as a chain in which each step
 * starts the next. Awake asks for the dependency check, a wait follows, then defaults are set,
 * values are fetched, activated and applied. A step that fails ends the chain and leaves the
 * switches as they were. The level order takes a separate path: the stored one is loaded in Awake,
 * and a fetched one is saved for the next start. Event reporting shares the initialised flag with
 * this chain.
 */
#include "game/services/RemoteConfigManager.h"

#include "engine/Debug.h"
#include "engine/World.h"
#include "game/core/LogLines.h"
#include "game/core/Static.h"
#include "game/services/EventAnalyticsHandler.h"
#include "game/services/RemoteKeys.h"
#include "game/services/Services.h"
#include "game/services/StoredLevelOrder.h"
#include "game/services/WhileAlive.h"

namespace game {

namespace {

constexpr float kStartDelaySeconds = 4.0f;
// Room for each mask level's index with generous spacing: a longer text holds more levels than the
// table and is refused before it is parsed.
constexpr std::size_t kOrderTextPerLevel = 64;

// The cast comes before the multiplication, so the product is computed as size_t. With a last
// index of 98 the limit would be 100 * 64 = 6400 characters.
std::size_t MaxLevelOrderText() {
    return static_cast<std::size_t>(Static::maskLastIndex + 2) * kOrderTextPerLevel;
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

bool ReadSwitch(const char* key) {
    bool value = Services::remoteConfig().GetBoolean(key);
    engine::Debug::Log(std::string(key) + ": " + BoolText(value));
    return value;
}

}  // namespace

void RemoteConfigManager::Awake() {
    // A duplicate stops here, so it neither replaces the instance nor starts a second chain.
    if (Instance)
        return;
    engine::DontDestroyOnLoad(gameObject());
    Instance = this;
    // With nothing stored, levelList stays as it is.
    if (std::optional<LevelData> stored = StoredLevelOrder::Load())
        levelList = std::make_shared<LevelData>(std::move(*stored));
    Services::Call([this] {
        Services::events().CheckAndFixDependencies(
            WhileAlive(*this, &RemoteConfigManager::DependenciesChecked));
    });
}

void RemoteConfigManager::DependenciesChecked(DependencyStatus status) {
    dependencyStatus_ = status;
    // Ends the chain with initialised_ still false, so ReportEvent sends nothing for this run.
    if (status != DependencyStatus::Available) {
        EventAnalyticsHandler::LogUnavailable(status);
        return;
    }
    StartCoroutine(InitialiseAfterWait());
}

engine::Routine RemoteConfigManager::InitialiseAfterWait() {
    co_await engine::WaitForSeconds{kStartDelaySeconds};
    Services::Call([this] { Initialise(); });
}

void RemoteConfigManager::Initialise() {
    EventAnalyticsHandler::EnableCollection();
    // Set before the fetch starts, so events are sent even if the configuration does not arrive.
    initialised_ = true;
    RemoteConfigService& config = Services::remoteConfig();
    // No defaults: a key the server does not send reads as false or empty.
    config.SetDefaults({}, WhileAlive(*this, &RemoteConfigManager::FetchDataAsync));
}

void RemoteConfigManager::FetchDataAsync() {
    engine::Debug::Log(LogLines::FetchingData);
    // An expiration of 0 asks for new values each time; LocalRemoteConfig then finds no earlier
    // fetch young enough to reuse.
    Services::remoteConfig().Fetch(0.0, WhileAlive(*this, &RemoteConfigManager::FetchComplete));
}

// The task outcome only picks the first log line; what happens next depends on the status in Info.
// A task can complete while the fetch failed, which logs FetchCompleted and then FetchFailed.
void RemoteConfigManager::FetchComplete(RemoteConfigService::TaskOutcome outcome) {
    using TaskOutcome = RemoteConfigService::TaskOutcome;
    using Status = RemoteConfigService::LastFetchStatus;
    using Reason = RemoteConfigService::FetchFailureReason;
    if (outcome == TaskOutcome::Cancelled) {
        engine::Debug::Log(LogLines::FetchCanceled);
    } else if (outcome == TaskOutcome::Faulted) {
        engine::Debug::Log(LogLines::FetchFaulted);
    } else {
        engine::Debug::Log(LogLines::FetchCompleted);
    }
    RemoteConfigService& config = Services::remoteConfig();
    const RemoteConfigService::ConfigInfo info = config.Info();
    switch (info.lastFetchStatus) {
        // The one status that continues the chain, since fetched values cannot be read by key
        // before activation.
        case Status::Success:
            config.Activate(WhileAlive(*this, &RemoteConfigManager::ActivationComplete));
            break;
        // Other reasons, such as the Invalid of a cancelled fetch, add no second line.
        case Status::Failure:
            if (info.lastFetchFailureReason == Reason::Throttled) {
                engine::Debug::Log(LogLines::FetchThrottled + info.throttledEndTime);
            } else if (info.lastFetchFailureReason == Reason::Error) {
                engine::Debug::Log(LogLines::FetchFailed);
            }
            break;
        case Status::Pending:
            engine::Debug::Log(LogLines::FetchPending);
            break;
    }
}

void RemoteConfigManager::ActivationComplete() {
    engine::Debug::Log(LogLines::RemoteDataReady + Services::remoteConfig().Info().fetchTime + ").");
    ApplyValues();
}

void RemoteConfigManager::ApplyValues() {
    // Empty text is a valid answer: ReadOrder turns it into an empty order, which replaces the
    // stored one. Rejected text saves nothing, so the stored order remains.
    RemoteLevelOrderText = Services::remoteConfig().GetString(RemoteKeys::LevelOrder);
    engine::Debug::Log(LogLines::LevelOrderValue + RemoteLevelOrderText);
    // The run keeps the order it started with; the fetched one is played from the next start.
    if (std::optional<LevelData> order = ReadOrder(RemoteLevelOrderText))
        StoredLevelOrder::Save(*order);
    useLoadingOnNext = ReadSwitch(RemoteKeys::Loading);
    usePopup = ReadSwitch(RemoteKeys::Popup);
    useFlagPopup = ReadSwitch(RemoteKeys::FlagPopup);
    allPopups = ReadSwitch(RemoteKeys::AllPopup);
    // AllPopup is the master switch: when it is off, both popups are off even if their own keys
    // read true. The loading switch is not affected.
    if (!allPopups) {
        usePopup = false;
        useFlagPopup = false;
    }
}

// Returns an empty order for empty text, the parsed order for valid text, and nothing for text
// that is too long or does not parse. The last case is logged here, so callers need not report it.
std::optional<LevelData> RemoteConfigManager::ReadOrder(const std::string& jsonString) {
    if (jsonString.empty())
        return LevelData{};
    std::string error;
    std::optional<LevelData> order;
    if (jsonString.size() > MaxLevelOrderText())
        error = std::to_string(jsonString.size()) + " characters hold more levels than the mask table";
    else
        order = LevelData::FromJson(jsonString, error);
    if (!order)
        engine::Debug::LogError("Remote level order \"levelsnew\" rejected: " + error);
    return order;
}

// Unlike ApplyValues, this changes the order in use right away and does not store it. Empty text
// clears levelList to null and counts as success; rejected text keeps the current list and returns
// false.
bool RemoteConfigManager::takeStrFun(const std::string& jsonString) {
    if (jsonString.empty()) {
        levelList = nullptr;
        return true;
    }
    std::optional<LevelData> order = ReadOrder(jsonString);
    if (order)
        levelList = std::make_shared<LevelData>(std::move(*order));
    return order.has_value();
}

void RemoteConfigManager::ReportEvent(const std::string& eventName) {
    // Logged before the check, so a dropped event still leaves a line such as "False level_start".
    engine::Debug::Log(BoolText(initialised_) + " " + eventName);
    if (!initialised_)
        return;
    Services::Call([&] { Services::events().LogEvent(eventName); });
}

// Drops the event before initialisation as the shorter overload does, but without a log line.
void RemoteConfigManager::ReportEvent(const std::string& eventName, const std::string& parameterName,
                                      const std::string& parameterValue) {
    if (!initialised_)
        return;
    Services::Call([&] { Services::events().LogEvent(eventName, {{parameterName, parameterValue}}); });
}

void RemoteConfigManager::SendConsentDetail(char ad_Personalization) {
    // Only the character '1' grants consent; '0' and any other value deny it.
    consentStatus = ad_Personalization == '1' ? ConsentStatus::Granted : ConsentStatus::Denied;
    // Both storage types follow the single answer. The map is sent even before initialisation,
    // along with any other entries it already holds.
    consentdata[ConsentType::AnalyticsStorage] = consentStatus;
    consentdata[ConsentType::AdStorage] = consentStatus;
    Services::Call([this] { Services::events().SetConsent(consentdata); });
}

}  // namespace game
