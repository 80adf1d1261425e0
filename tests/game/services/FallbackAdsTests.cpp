/*
 * Drives the fallback rewarded advert through loading, showing, paying, failing and switching to
 * test units, in a simulated world whose clock moves only when a test advances it. Tests build
 * game objects, run time forward and then read what the component left behind in its own fields,
 * the captured log and the recorded analytics. A test that needs a different ad network installs
 * it before creating the components that will use it. The last test leaves the fallback aside and
 * follows a button component through the ads manager and a scripted mediation network.
 */
#include <memory>
#include <string>
#include <vector>

#include "ScriptedServices.h"
#include "ServiceFixture.h"
#include "engine/GameObject.h"
#include "game/services/TestIDs.h"

using namespace game;
using servicetests::RecordingFallback;
using servicetests::ScriptedMediation;
using servicetests::ServiceFixture;

namespace {

struct FallbackAdsTest : ServiceFixture {
    static FallbackAds& StartFallback() {
        return engine::GameObject::Create("FallbackAds").AddComponent<FallbackAds>();
    }
    // Collects records under either event name in the order they were reported, whichever service
    // sent them, so a test can check the sequence by index. A record without "event" reads as
    // empty and is passed over.
    std::vector<nlohmann::ordered_json> Revenue() const {
        std::vector<nlohmann::ordered_json> found;
        for (const auto& record : analytics.records()) {
            const std::string event = record.value("event", "");
            if (event == "ad_impression" || event == "ad_revenue")
                found.push_back(record);
        }
        return found;
    }
};

// No test code asks for an advert here: the component requests one by itself while the clock runs.
// The check before the first tick shows that creating the component does not make an advert ready
// at once.
TEST_F(FallbackAdsTest, KeepsAnAdvertLoadedFromTheFirstFrame) {
    FallbackAds& fallback = StartFallback();
    EXPECT_EQ(FallbackAds::instance, &fallback);
    EXPECT_FALSE(fallback.HasRewardedAvaiable());
    tw.Seconds(2.0f);
    EXPECT_TRUE(log.Contains("Loading the rewarded ad."));
    EXPECT_TRUE(log.Contains(
        "Rewarded ad loaded with response : { ResponseId: local-1, Adapter: LocalFallbackAdapter }"));
    EXPECT_TRUE(fallback.HasRewardedAvaiable());
    EXPECT_NE(FallbackAds::rewardedAd, nullptr);
}

TEST_F(FallbackAdsTest, ShowingGrantsTheLatestOfferAndReportsRevenueToTheThreeServices) {
    auto mediation = std::make_shared<ScriptedMediation>();
    Services::Install(std::shared_ptr<MediationAdNetwork>(mediation));
    engine::GameObject::Create("AdsManager").AddComponent<AdsManager>();
    FallbackAds& fallback = StartFallback();
    tw.Seconds(2.0f);
    int first = 0;
    int latest = 0;
    AdsManager::Offer([&] { ++first; });
    AdsManager::Offer([&] { ++latest; });  // no mediation advert: both only stored
    fallback.ShowRewardAd();
    EXPECT_EQ(fallback.adType, GameStatisticsService::Reward);
    // Long enough for the advert to run out and pay without a tap. The second offer replaced the
    // first, so one callback runs once and the other does not run.
    tw.Seconds(3.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(latest, 1);

    // The three reports have a fixed order: attribution, events, statistics. The size is asserted
    // first because the checks below index into the list.
    const auto revenue = Revenue();
    ASSERT_EQ(revenue.size(), 3u);
    EXPECT_EQ(revenue[0]["service"], "attribution");
    EXPECT_EQ(revenue[0]["source"], GameSettings::Text("ads.fallback.attributionSource"));
    EXPECT_EQ(revenue[0]["currency"], "USD");
    EXPECT_FALSE(revenue[0].contains("network"));
    const double amount = revenue[0]["revenue"].get<double>();
    EXPECT_GT(amount, 0.0);
    EXPECT_EQ(revenue[1]["service"], "events");
    // Comparing the dumped text also fixes the order of the keys, because ordered_json keeps them
    // as inserted.
    EXPECT_EQ(revenue[1]["params"].dump(),
              nlohmann::ordered_json({{"ad_platform", GameSettings::Text("ads.fallback.platform")},
                                      {"value", amount},
                                      {"currency", "USD"}})
                  .dump());
    EXPECT_EQ(revenue[2]["service"], "statistics");
    EXPECT_EQ(revenue[2]["unit"], "Reward");
    EXPECT_EQ(revenue[2]["provider"], GameSettings::Text("ads.fallback.provider"));
    EXPECT_EQ(revenue[2]["revenue"].get<double>(), amount);

    // The paid line carries micro-units; the amount is their millionth, in single precision.
    auto paid = std::find_if(log.lines().begin(), log.lines().end(),
                             [](const std::string& l) { return l.rfind("Rewarded ad paid ", 0) == 0; });
    ASSERT_NE(paid, log.lines().end());
    // The parse stops at the first character that is not a digit, so the currency after the number
    // does no harm.
    const long long micros = std::stoll(paid->substr(std::string("Rewarded ad paid ").size()));
    // The division happens in float and is widened afterwards, so exact equality holds only if the
    // component rounds the same way. For example, 12345 micro-units give the float nearest to
    // 0.012345, which differs from the double of that value.
    EXPECT_EQ(amount, static_cast<double>(static_cast<float>(micros) / 1000000.0f));
    EXPECT_NE(paid->find(" USD."), std::string::npos);

    // A new advert follows the close and the reward.
    tw.Seconds(2.0f);
    EXPECT_TRUE(fallback.HasRewardedAvaiable());
}

// Show is called before any frame has run, so there is no advert yet. The call turns into a single
// load request, and adType stays Undefined because no show began.
TEST_F(FallbackAdsTest, ShowWithoutAnAdvertRequestsOne) {
    FallbackAds& fallback = StartFallback();
    fallback.ShowRewardAd();
    EXPECT_EQ(log.Count("Loading the rewarded ad."), 1);
    EXPECT_EQ(fallback.adType, GameStatisticsService::Undefined);
    EXPECT_FALSE(log.Contains("RewardedEvent:fallback"));
}

TEST_F(FallbackAdsTest, FailedLoadIsLoggedAndNotRetried) {
    Install(LocalAdMode::NoFill);
    FallbackAds& fallback = StartFallback();
    // Ten seconds leave ample time for a second attempt, so a count of one means the failure ended
    // the matter.
    tw.Seconds(10.0f);
    EXPECT_EQ(log.Count("Loading the rewarded ad."), 1);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(log.errors()[0], "Rewarded ad failed to load an ad with error : Code: 3, Message: No fill.");
    EXPECT_FALSE(fallback.HasRewardedAvaiable());
}

TEST_F(FallbackAdsTest, TestUnitsReplaceTheConfiguredOne) {
    auto network = std::make_shared<RecordingFallback>();
    Services::Install(std::shared_ptr<FallbackAdNetwork>(network));
    FallbackAds& fallback = StartFallback();
    // The flag is read at each request, so one component asks first for the configured unit and
    // then for the test unit.
    fallback.RequesRewardAd();
    fallback.isTestIdOn = true;
    fallback.RequesRewardAd();
    EXPECT_EQ(network->units,
              (std::vector<std::string>{GameSettings::Text("ads.fallback.rewardedUnit"),
                                        GameSettings::Text("ads.fallback.testRewardedUnit")}));
    // The frames run after the list was compared, so a request made during start-up cannot add a
    // third entry to it.
    tw.Frames(2);
    EXPECT_TRUE(network->pauseOnBackground);

    engine::GameObject& object = engine::GameObject::Create("with test ids");
    // The object stays inactive while its components are added and their fields filled in, so
    // whatever runs on activation finds enableTestAds and fallbackAds already set.
    object.SetActive(false);
    FallbackAds& adjusted = object.AddComponent<FallbackAds>();
    TestIDs& ids = object.AddComponent<TestIDs>();
    ids.enableTestAds = true;
    ids.fallbackAds = &adjusted;
    object.SetActive(true);
    EXPECT_EQ(adjusted.rewardID, ids.Rewarded);
    EXPECT_EQ(FallbackAds::instance, &fallback);  // the first one stays the instance
}

TEST_F(FallbackAdsTest, RewardedVideoAdCallerRunsItsConfiguredEvent) {
    auto mediation = std::make_shared<ScriptedMediation>();
    Services::Install(std::shared_ptr<MediationAdNetwork>(mediation));
    engine::GameObject::Create("AdsManager").AddComponent<AdsManager>();
    engine::GameObject& standAlone = engine::GameObject::Create("stand-alone offer");
    standAlone.AddComponent<RewardedVideoAdCaller>();
    engine::GameObject& childObject = engine::GameObject::Create("skin offer");
    RewardedVideoAdCaller& child = childObject.AddComponent<RewardedVideoAdCaller>();
    // Set before the first frames, which decide visibility: with no advert loaded, a stand-alone
    // offer hides its object while a child offer leaves its own active.
    child.isChildRew = true;
    tw.Frames(2);
    EXPECT_FALSE(standAlone.activeSelf());
    EXPECT_TRUE(childObject.activeSelf());

    int events = 0;
    child.rewardEvent.Add([&] { ++events; });
    mediation->Loaded();
    child.WatchRewardedVideo();
    EXPECT_EQ(mediation->shows.size(), 1u);
    mediation->Rewarded();
    EXPECT_EQ(events, 1);
}

}  // namespace
