/*
 * Checks that a component created before the services are replaced can still deliver placement
 * events afterwards, by reporting once on each side of the installation.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "engine/GameObject.h"
#include "game/services/AMAnalytics.h"

using namespace game;
using servicetests::ServiceFixture;

namespace {

using PlacementHandleTest = ServiceFixture;

TEST_F(PlacementHandleTest, PlacementEventsStillArriveAfterTheServicesAreInstalledAgain) {
    AMAnalytics& placement = engine::GameObject::Create("AMAnalytics").AddComponent<AMAnalytics>();
    placement.ReportEvent("RewardedAdPlacement", "SkipLevel", "6");
    // Tests and a real adapter's start-up install services after the handle was made.
    Services::InstallLocal();
    placement.ReportEvent("RewardedAdPlacement", "FlyingSkin");
    const auto placements = analytics.Of("placement");
    std::vector<std::string> events;
    for (const auto& record : placements) events.push_back(record.value("event", ""));
    // Both reports must be found: a count of 1 would mean that one was lost around the
    // installation.
    EXPECT_EQ(std::count(events.begin(), events.end(), "RewardedAdPlacement"), 2);
}

}  // namespace
