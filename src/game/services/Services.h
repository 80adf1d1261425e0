#pragma once

#include <functional>
#include <memory>

#include "game/services/AttributionService.h"
#include "game/services/GameStatisticsService.h"
#include "game/services/PlacementAnalyticsService.h"
#include "game/services/ProgressionAnalyticsService.h"

namespace game {

// The outside services the game talks to. The local stand-ins serve until another
// implementation is installed (a real network's adapter, or a test's fake).
class Services {
public:
    static ProgressionAnalyticsService& progression();
    static GameStatisticsService& statistics();
    static PlacementAnalyticsService& placement();
    static AttributionService& attribution();

    static void Install(std::shared_ptr<ProgressionAnalyticsService> service);
    static void Install(std::shared_ptr<GameStatisticsService> service);
    static void Install(std::shared_ptr<PlacementAnalyticsService> service);
    static void Install(std::shared_ptr<AttributionService> service);
    // Back to the local stand-ins.
    static void InstallLocal();

    // Service calls are fire-and-forget: whatever a service throws stays inside it.
    static void Call(const std::function<void()>& call);
};

}  // namespace game
