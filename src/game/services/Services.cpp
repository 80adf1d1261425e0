/*
 * Keeps one replaceable implementation per service interface in a single function-local object,
 * and hands them out by reference. The accessors read the slot on each call, so an Install takes
 * effect from the next access. Install swaps one slot, InstallLocal swaps the whole set. Call is
 * the guard that turns an exception from a service into a logged warning.
 */
#include "game/services/Services.h"

#include "engine/Debug.h"
#include "game/services/LocalAttribution.h"
#include "game/services/LocalConsent.h"
#include "game/services/LocalEventAnalytics.h"
#include "game/services/LocalFallbackNetwork.h"
#include "game/services/LocalGameStatistics.h"
#include "game/services/LocalMediationNetwork.h"
#include "game/services/LocalPlacementAnalytics.h"
#include "game/services/LocalProgressionAnalytics.h"
#include "game/services/LocalRemoteConfig.h"

namespace game {

namespace {

struct Installed {
    // Only these three depend on the options; both advert networks are built from the same ads
    // settings. The other members use their default initialisers.
    explicit Installed(const LocalServiceOptions& options = {})
        : remoteConfig(std::make_shared<LocalRemoteConfig>(options.remoteConfigFile)),
          mediation(std::make_shared<LocalMediationNetwork>(options.ads)),
          fallback(std::make_shared<LocalFallbackNetwork>(options.ads)) {}

    std::shared_ptr<ProgressionAnalyticsService> progression = std::make_shared<LocalProgressionAnalytics>();
    std::shared_ptr<GameStatisticsService> statistics = std::make_shared<LocalGameStatistics>();
    std::shared_ptr<PlacementAnalyticsService> placement = std::make_shared<LocalPlacementAnalytics>();
    std::shared_ptr<AttributionService> attribution = std::make_shared<LocalAttribution>();
    std::shared_ptr<RemoteConfigService> remoteConfig;
    std::shared_ptr<EventAnalyticsService> events = std::make_shared<LocalEventAnalytics>();
    std::shared_ptr<MediationAdNetwork> mediation;
    std::shared_ptr<FallbackAdNetwork> fallback;
    std::shared_ptr<ConsentService> consent = std::make_shared<LocalConsent>();
};

// Built on first use with default options, so no static initialisation order matters. An
// InstallLocal with other options therefore builds the default set first if nothing has touched
// the services yet.
Installed& Current() {
    static Installed installed;
    return installed;
}

}  // namespace

// This and the accessors below dereference the slot unchecked, so a slot must never hold null. The
// reference stays valid only while the service is installed or someone else shares ownership.
ProgressionAnalyticsService& Services::progression() {
    return *Current().progression;
}
GameStatisticsService& Services::statistics() {
    return *Current().statistics;
}
PlacementAnalyticsService& Services::placement() {
    return *Current().placement;
}
// Sharing ownership keeps the service alive after its slot is replaced, which the plain reference
// from placement() cannot do.
std::shared_ptr<PlacementAnalyticsService> Services::placementShared() {
    return Current().placement;
}
AttributionService& Services::attribution() {
    return *Current().attribution;
}
RemoteConfigService& Services::remoteConfig() {
    return *Current().remoteConfig;
}
EventAnalyticsService& Services::events() {
    return *Current().events;
}
MediationAdNetwork& Services::mediation() {
    return *Current().mediation;
}
FallbackAdNetwork& Services::fallback() {
    return *Current().fallback;
}
ConsentService& Services::consent() {
    return *Current().consent;
}

// The overload is chosen by the pointer's interface type. The previous service loses this owner
// here and is destroyed if it was the last one.
void Services::Install(std::shared_ptr<ProgressionAnalyticsService> service) {
    Current().progression = std::move(service);
}
void Services::Install(std::shared_ptr<GameStatisticsService> service) {
    Current().statistics = std::move(service);
}
void Services::Install(std::shared_ptr<PlacementAnalyticsService> service) {
    Current().placement = std::move(service);
}
void Services::Install(std::shared_ptr<AttributionService> service) {
    Current().attribution = std::move(service);
}
void Services::Install(std::shared_ptr<RemoteConfigService> service) {
    Current().remoteConfig = std::move(service);
}
void Services::Install(std::shared_ptr<EventAnalyticsService> service) {
    Current().events = std::move(service);
}
void Services::Install(std::shared_ptr<MediationAdNetwork> service) {
    Current().mediation = std::move(service);
}
void Services::Install(std::shared_ptr<FallbackAdNetwork> service) {
    Current().fallback = std::move(service);
}
void Services::Install(std::shared_ptr<ConsentService> service) {
    Current().consent = std::move(service);
}
// The new set is complete before the assignment, so a constructor that throws leaves the current
// services in place. Every slot is replaced, including ones filled through Install.
void Services::InstallLocal(const LocalServiceOptions& options) {
    Current() = Installed{options};
}

// The caller is not told about a failure; the log is the only trace. An empty function also ends
// up here as a warning, since calling one throws std::bad_function_call. ServiceDispatcher relies
// on this to go on with the remaining due calls after one fails.
void Services::Call(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("Service call failed: ") + error.what());
    } catch (...) {
        engine::Debug::LogWarning("Service call failed");
    }
}

}  // namespace game
