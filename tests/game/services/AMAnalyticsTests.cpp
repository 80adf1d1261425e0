/*
 * Sends placement reports through the component and reads them back as JSON records. One test
 * reports through the same component before and after a second service install and counts the
 * events in the fixture's capture; the other builds its own world and capture and checks the exact
 * record and the flush between two reports.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "engine/GameObject.h"
#include "game/services/AMAnalytics.h"
#include "game/services/AnalyticsLog.h"
#include "support/TestWorld.h"

using namespace game;
using nlohmann::ordered_json;
using servicetests::ServiceFixture;

namespace {

using PlacementHandleTest = ServiceFixture;

TEST_F(PlacementHandleTest, PlacementEventsStillArriveAfterTheServicesAreInstalledAgain) {
    AMAnalytics& placement = engine::GameObject::Create("AMAnalytics").AddComponent<AMAnalytics>();
    placement.ReportEvent("RewardedAdPlacement", "SkipLevel", "6");
    // Tests and a real adapter's start-up install services after the handle was made.
    Services::InstallLocal();
    // The component made before the install is used again, so a count of 2 needs both reports to
    // reach the fixture's capture.
    placement.ReportEvent("RewardedAdPlacement", "FlyingSkin");
    const auto placements = analytics.Of("placement");
    std::vector<std::string> events;
    for (const auto& record : placements)
        events.push_back(record.value("event", ""));
    EXPECT_EQ(std::count(events.begin(), events.end(), "RewardedAdPlacement"), 2);
}

TEST(AMAnalyticsTest, SkipPlacementCarriesNewLevelAndFlushes) {
    testsupport::TestWorld tw;
    auto& analytics = engine::GameObject::Create("analytics").AddComponent<AMAnalytics>();
    ASSERT_TRUE(AMAnalytics::inst);
    AnalyticsCapture capture;
    analytics.ReportEvent("RewardedAdPlacement", "SkipLevel", "6");
    analytics.ReportEvent("RewardedAdPlacement", "ColorReset");
    // Two reports give four records: the events sit at 0 and 2, with a flush at 1.
    ASSERT_EQ(capture.records().size(), 4u);
    EXPECT_EQ(capture.records()[0], (ordered_json{{"service", "placement"},
                                                  {"event", "RewardedAdPlacement"},
                                                  {"params", {{"SkipLevel", "6"}}}}));
    EXPECT_EQ(capture.records()[1]["event"], "flush");
    EXPECT_TRUE(capture.records()[2]["params"].contains("ColorReset"));
}

}  // namespace
