#include "game/services/Services.h"

#include "engine/Debug.h"
#include "game/services/LocalAttribution.h"
#include "game/services/LocalGameStatistics.h"
#include "game/services/LocalPlacementAnalytics.h"
#include "game/services/LocalProgressionAnalytics.h"

namespace game {

namespace {

struct Installed {
    std::shared_ptr<ProgressionAnalyticsService> progression = std::make_shared<LocalProgressionAnalytics>();
    std::shared_ptr<GameStatisticsService> statistics = std::make_shared<LocalGameStatistics>();
    std::shared_ptr<PlacementAnalyticsService> placement = std::make_shared<LocalPlacementAnalytics>();
    std::shared_ptr<AttributionService> attribution = std::make_shared<LocalAttribution>();
};

Installed& Current() {
    static Installed installed;
    return installed;
}

}  // namespace

ProgressionAnalyticsService& Services::progression() { return *Current().progression; }
GameStatisticsService& Services::statistics() { return *Current().statistics; }
PlacementAnalyticsService& Services::placement() { return *Current().placement; }
AttributionService& Services::attribution() { return *Current().attribution; }

void Services::Install(std::shared_ptr<ProgressionAnalyticsService> service) { Current().progression = std::move(service); }
void Services::Install(std::shared_ptr<GameStatisticsService> service) { Current().statistics = std::move(service); }
void Services::Install(std::shared_ptr<PlacementAnalyticsService> service) { Current().placement = std::move(service); }
void Services::Install(std::shared_ptr<AttributionService> service) { Current().attribution = std::move(service); }
void Services::InstallLocal() { Current() = Installed{}; }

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
