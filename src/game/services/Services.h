#pragma once

#include <functional>
#include <memory>

#include "game/services/AttributionService.h"
#include "game/services/ConsentService.h"
#include "game/services/EventAnalyticsService.h"
#include "game/services/FallbackAdNetwork.h"
#include "game/services/GameStatisticsService.h"
#include "game/services/LocalServiceOptions.h"
#include "game/services/MediationAdNetwork.h"
#include "game/services/PlacementAnalyticsService.h"
#include "game/services/ProgressionAnalyticsService.h"
#include "game/services/RemoteConfigService.h"

namespace game {

// The outside services the game talks to. The local stand-ins serve until another
// implementation is installed (a real network's adapter, or a test's fake).
class Services {
  public:
    static ProgressionAnalyticsService& progression();
    static GameStatisticsService& statistics();
    static PlacementAnalyticsService& placement();
    // The same service, for a holder that keeps it past a later Install.
    static std::shared_ptr<PlacementAnalyticsService> placementShared();
    static AttributionService& attribution();
    static RemoteConfigService& remoteConfig();
    static EventAnalyticsService& events();
    static MediationAdNetwork& mediation();
    static FallbackAdNetwork& fallback();
    static ConsentService& consent();

    static void Install(std::shared_ptr<ProgressionAnalyticsService> service);
    static void Install(std::shared_ptr<GameStatisticsService> service);
    static void Install(std::shared_ptr<PlacementAnalyticsService> service);
    static void Install(std::shared_ptr<AttributionService> service);
    static void Install(std::shared_ptr<RemoteConfigService> service);
    static void Install(std::shared_ptr<EventAnalyticsService> service);
    static void Install(std::shared_ptr<MediationAdNetwork> service);
    static void Install(std::shared_ptr<FallbackAdNetwork> service);
    static void Install(std::shared_ptr<ConsentService> service);
    // Back to the local stand-ins, set up as the options say.
    static void InstallLocal(const LocalServiceOptions& options = {});

    // Service calls are fire-and-forget: whatever a service throws stays inside it.
    static void Call(const std::function<void()>& call);
};

}  // namespace game
