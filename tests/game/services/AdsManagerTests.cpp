/*
 * Drives the rewarded advert flow from start-up through loading, offer, show and reward to the
 * analytics records. Tests either install a scripted network, whose events they fire by hand, or
 * use the local one, which moves on with the test world's clock. Start only creates the manager;
 * frames must pass before it initialises and asks for its first advert. An offer then hands over a
 * reward handler, which runs when the network reports a reward. The manager instance, the
 * preferences and the installed services are reached statically, so the order of set-up calls
 * matters throughout.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScriptedServices.h"
#include "ServiceFixture.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "game/core/Preferences.h"
#include "game/services/AdsIds.h"
#include "game/services/LocalMediationNetwork.h"

using namespace game;
using nlohmann::ordered_json;
using servicetests::ScriptedMediation;
using servicetests::ServiceFixture;

namespace {

// Scripted, or an Install with a local mode, goes before Start, so that the delayed start-up meets
// the network the test means to use.
struct AdsManagerTest : ServiceFixture {
    static AdsManager& Start(const char* name = "AdsManager") {
        return engine::GameObject::Create(name).AddComponent<AdsManager>();
    }
    std::shared_ptr<ScriptedMediation> Scripted() {
        auto network = std::make_shared<ScriptedMediation>();
        // The installed network and the returned pointer are the same object, which lets a test
        // fire events and read the loads and shows the manager caused.
        Services::Install(std::shared_ptr<MediationAdNetwork>(network));
        return network;
    }
    static LocalMediationNetwork& Local() {
        // The cast is unchecked, so this may be called only while the local network is installed,
        // not after Scripted.
        return static_cast<LocalMediationNetwork&>(Services::mediation());
    }
    // Initialised and one advert loaded by the local network.
    AdsManager& StartReady() {
        AdsManager& ads = Start();
        tw.Seconds(2.0f);
        EXPECT_TRUE(ads.IsVideoLoaded());
        return ads;
    }
    // The advert panel's time and the notices after it.
    void WatchToTheEnd() { tw.Seconds(3.5f); }
    // Matches come back in log order with repeats kept; the order of the wanted list has no
    // effect. That makes the result usable for checking a sequence of events.
    std::vector<std::string> Lines(std::initializer_list<const char*> wanted) const {
        std::vector<std::string> found;
        for (const std::string& line : log.lines()) {
            if (std::find(wanted.begin(), wanted.end(), line) != wanted.end())
                found.push_back(line);
        }
        return found;
    }
};

TEST_F(AdsManagerTest, MemoryRulesSetTheSwitchesOnlyForSmallDevices) {
    struct Case {
        int megabytes;
        int adsStop;
        int maxAdStop;
    };
    // The rows sit on both sides of each limit. AdsStop is set up to 1024 and MaxAdStop up to
    // 2040, so 1025 gives 0 and 1, while 2041 gives 0 and 0.
    const Case cases[] = {{512, 1, 1},  {1024, 1, 1}, {1025, 0, 1}, {1500, 0, 1},
                          {2040, 0, 1}, {2041, 0, 0}, {4096, 0, 0}};
    for (const Case& c : cases) {
        // Each row needs its own world: a switch once set stays set on a larger device, so the 1
        // from 512 would otherwise carry into the later rows.
        testsupport::TestWorld world;
        engine::SystemInfo::SetSystemMemorySize(c.megabytes);
        engine::GameObject::Create("AdsIds").AddComponent<AdsIds>();
        EXPECT_EQ(Preferences::AdsStop(), c.adsStop) << c.megabytes;
        EXPECT_EQ(Preferences::MaxAdStop(), c.maxAdStop) << c.megabytes;
    }
}

TEST_F(AdsManagerTest, SwitchesOnceSetStaySetOnALargerDevice) {
    engine::SystemInfo::SetSystemMemorySize(1024);
    engine::GameObject::Create("AdsIds").AddComponent<AdsIds>();
    // 8192 would set neither switch on a fresh start, so the two 1s below can only be left from
    // the first run at 1024.
    engine::SystemInfo::SetSystemMemorySize(8192);
    engine::GameObject::Create("AdsIds again").AddComponent<AdsIds>();
    EXPECT_EQ(Preferences::AdsStop(), 1);
    EXPECT_EQ(Preferences::MaxAdStop(), 1);
}

TEST_F(AdsManagerTest, MemoryFigureComesFromTheFixedValueThenTheProviderThenTheSystem) {
    EXPECT_GT(engine::SystemInfo::systemMemorySize(), 0);
    engine::SystemInfo::SetMemoryProvider([] { return 3000; });
    EXPECT_EQ(engine::SystemInfo::systemMemorySize(), 3000);
    // The provider still answers 3000 here, so reading 1500 shows that the fixed value wins over
    // it.
    engine::SystemInfo::SetSystemMemorySize(1500);
    EXPECT_EQ(engine::SystemInfo::systemMemorySize(), 1500);
    engine::SystemInfo::SetMemoryProvider(nullptr);
    engine::SystemInfo::SetSystemMemorySize(std::nullopt);
}

TEST_F(AdsManagerTest, With1500MegabytesOffersAreMadeButNothingIsShownOrRewarded) {
    // 1500 lies between the two limits: AdsStop stays 0 and MaxAdStop becomes 1. The manager then
    // stays uninitialised even after 3 seconds, where two frames are enough in other tests.
    engine::SystemInfo::SetSystemMemorySize(1500);
    engine::GameObject::Create("AdsIds").AddComponent<AdsIds>();
    AdsManager& ads = Start();
    tw.Seconds(3.0f);
    EXPECT_FALSE(ads.initialised());
    EXPECT_FALSE(Local().IsLoading(AdsManager::RewardedAdUnitId));
    int rewards = 0;
    AdsManager::Offer([&] { ++rewards; });
    EXPECT_FALSE(ads.rewarded);  // returned before taking the handler
    tw.Seconds(5.0f);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(log.Contains("Rewarded loading start=>"));
}

TEST_F(AdsManagerTest, CallerContractSkipsWhenAdsStopOrNoService) {
    auto network = Scripted();
    int rewards = 0;
    AdsManager::Offer([&] { ++rewards; });  // no service yet
    AdsManager& ads = Start();
    tw.Frames(2);
    network->Loaded();
    // An advert is loaded by now, so the switch alone accounts for the offer being skipped.
    Preferences::SetAdsStop(1);
    AdsManager::Offer([&] { ++rewards; });
    EXPECT_FALSE(ads.rewarded);
    EXPECT_TRUE(network->shows.empty());
    Preferences::SetAdsStop(0);
    AdsManager::Offer([&] { ++rewards; });
    EXPECT_EQ(network->shows.size(), 1u);
    network->Rewarded();
    // Three handlers were offered and one ran: the two skipped offers were dropped, not kept for a
    // later reward.
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsManagerTest, StartsTheNetworkWithTheSettingsAfterAShortDelay) {
    auto network = Scripted();
    AdsManager& ads = Start();
    EXPECT_EQ(AdsManager::instance, &ads);
    EXPECT_FALSE(ads.initialised());
    tw.Frames(2);
    EXPECT_TRUE(ads.initialised());
    EXPECT_EQ(network->sdkKey, GameSettings::Text("ads.mediation.sdkKey"));
    EXPECT_EQ(AdsManager::RewardedAdUnitId, GameSettings::Text("ads.mediation.rewardedUnit"));
    // Initialising asks for the first advert by itself, without a call to RequestVideo. Later load
    // counts therefore start from 1.
    EXPECT_EQ(network->loads, std::vector<std::string>{AdsManager::RewardedAdUnitId});
    // Unit identifiers and keys never reach the log.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find(AdsManager::RewardedAdUnitId), std::string::npos) << line;
        EXPECT_EQ(line.find(network->sdkKey), std::string::npos) << line;
    }
}

TEST_F(AdsManagerTest, SecondManagerRemovesItsOwnObject) {
    AdsManager& first = Start("first");
    // The Ref turns false once the object is destroyed, so it can be tested after the frame in
    // which the second manager's object goes away.
    engine::Ref<engine::GameObject> second = &Start("second").gameObject();
    tw.Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(AdsManager::instance, &first);
}

TEST_F(AdsManagerTest, ReadinessAndRequestsFollowTheNetwork) {
    auto network = Scripted();
    AdsManager& ads = Start();
    EXPECT_FALSE(ads.getTheWatchVideo());
    ads.RequestVideo();  // not initialised: nothing
    EXPECT_TRUE(network->loads.empty());
    tw.Frames(2);
    EXPECT_FALSE(ads.IsVideoLoaded());
    // Start-up has already made one load, and a request with nothing ready makes another, hence 2.
    ads.RequestVideo();
    EXPECT_EQ(network->loads.size(), 2u);
    network->Loaded();
    EXPECT_TRUE(ads.getTheWatchVideo());
    EXPECT_TRUE(ads.IsVideoLoaded());
    ads.RequestVideo();  // one is ready already
    EXPECT_EQ(network->loads.size(), 2u);
}

TEST_F(AdsManagerTest, SecondOfferBeforeAnyAdvertReplacesTheFirst) {
    auto network = Scripted();
    Start();
    tw.Frames(2);
    int first = 0;
    int second = 0;
    AdsManager::Offer([&] { ++first; });
    AdsManager::Offer([&] { ++second; });
    EXPECT_TRUE(network->shows.empty());
    // One handler is held at a time. The reward is fired with no advert shown, so it reaches
    // whichever handler was stored last.
    network->Rewarded();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsManagerTest, RewardRequestsTheNextAdvertBeforeTheRewardRuns) {
    StartReady();
    bool loadingWhenRewarded = false;
    int rewards = 0;
    AdsManager::Offer([&] {
        ++rewards;
        // Read inside the handler, because the same check after the advert closes could not tell
        // whether the load began before or after the reward.
        loadingWhenRewarded = Local().IsLoading(AdsManager::RewardedAdUnitId);
        engine::Debug::Log("reward ran");
    });
    WatchToTheEnd();
    CloseAdvert();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(loadingWhenRewarded);
    // The three loading lines come from start-up, from the reward and from the hidden event, in
    // that order.
    EXPECT_EQ(Lines({"Video event for EarnedReward=>", "Rewarded loading start=>", "reward ran",
                     "RewardedAd hidden event received"}),
              (std::vector<std::string>{"Rewarded loading start=>", "Video event for EarnedReward=>",
                                        "Rewarded loading start=>", "reward ran",
                                        "RewardedAd hidden event received", "Rewarded loading start=>"}));
    tw.Seconds(2.0f);
    EXPECT_TRUE(AdsManager::instance->IsVideoLoaded());
}

TEST_F(AdsManagerTest, FourFailedLoadsEndTheRetriesAndASuccessResetsTheCount) {
    auto network = Scripted();
    AdsManager& ads = Start();
    tw.Frames(2);
    ASSERT_EQ(network->loads.size(), 1u);
    // Each round checks both sides of the 5 second wait: after 4.5 seconds the count is unchanged,
    // after 5.5 it is one higher. Round 1 goes from 1 load to 2, round 3 from 3 to 4.
    for (std::size_t retry = 1; retry <= 3; ++retry) {
        network->LoadFailed();
        tw.Seconds(4.5f);
        EXPECT_EQ(network->loads.size(), retry) << "retries wait 5 s";
        tw.Seconds(1.0f);
        EXPECT_EQ(network->loads.size(), retry + 1);
    }
    network->LoadFailed();
    // 20 seconds is four times the retry wait, so a count still at 4, the first load plus three
    // retries, means that the fourth failure scheduled nothing.
    tw.Seconds(20.0f);
    EXPECT_EQ(network->loads.size(), 4u);
    EXPECT_EQ(ads.rewardRequestTime, 3);
    EXPECT_EQ(log.Count("Rewarded Failed ToReceive with error code 204 No Fill"), 4);

    // A fresh service: two failures, a success, then a full set of retries again.
    ads.SelfDestroy();
    tw.Frames(1);
    auto again = Scripted();
    AdsManager& fresh = Start();
    tw.Frames(2);
    for (int i = 0; i < 2; ++i) {
        again->LoadFailed();
        tw.Seconds(5.5f);
    }
    EXPECT_EQ(fresh.rewardRequestTime, 2);
    again->Loaded();
    EXPECT_EQ(fresh.rewardRequestTime, 0);
    // RequestVideo does nothing while an advert is ready, so the flag is cleared before the next
    // failures are counted.
    again->ready = false;
    for (int i = 0; i < 4; ++i) {
        again->LoadFailed();
        tw.Seconds(5.5f);
    }
    // The first 3 are the start-up load and two retries. The success sets the count back to 0, so
    // four more failures allow three more retries, 6 loads in all.
    EXPECT_EQ(again->loads.size(), 3u + 3u);
}

TEST_F(AdsManagerTest, ClosingEarlyRunsNoRewardAndRequestsTheNextAdvert) {
    Install(LocalAdMode::CloseEarly);
    StartReady();
    int rewards = 0;
    AdsManager::Offer([&] { ++rewards; });
    WatchToTheEnd();
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(log.Contains("RewardedAd hidden event received"));
    EXPECT_FALSE(log.Contains("Video event for EarnedReward=>"));
    // The hidden event starts the next load even though no reward came before it.
    EXPECT_TRUE(Local().IsLoading(AdsManager::RewardedAdUnitId));
}

TEST_F(AdsManagerTest, DisplayFailureRunsNoRewardAndLogsTheError) {
    Install(LocalAdMode::Fail);
    AdsManager& ads = StartReady();
    int rewards = 0;
    AdsManager::Offer([&] { ++rewards; });
    WatchToTheEnd();
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(log.Contains("RewardedAd FailedToShow with error code -23 Fullscreen ad failed to display"));
    EXPECT_TRUE(ads.IsVideoLoaded());  // a new advert was asked for
}

TEST_F(AdsManagerTest, NoFillKeepsOffersFromDoingAnything) {
    Install(LocalAdMode::NoFill);
    AdsManager& ads = Start();
    tw.Seconds(2.0f);
    EXPECT_FALSE(ads.getTheWatchVideo());
    int rewards = 0;
    AdsManager::Offer([&] { ++rewards; });
    tw.Seconds(4.0f);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(log.Contains("Rewarded Failed ToReceive with error code 204 No Fill"));
}

TEST_F(AdsManagerTest, AdvertSoundFollowsTheSoundSetting) {
    auto network = Scripted();
    AdsManager& ads = Start();
    // Starts muted, so the false below has to come from the MuteAudio call.
    network->muted_ = true;
    ads.MuteAudio();  // "Audio" never written: sound on
    EXPECT_FALSE(network->muted());
    engine::PlayerPrefs::SetInt("Audio", 0);
    ads.MuteAudio();
    EXPECT_TRUE(network->muted());
    engine::PlayerPrefs::SetInt("Audio", 1);
    ads.MuteAudio();
    EXPECT_FALSE(network->muted());
    // Sound at 0 does not mute adverts by itself; music must be 0 as well.
    Preferences::SetSoundState(0);
    ads.MuteAudio();
    EXPECT_FALSE(network->muted()) << "music still plays";
    Preferences::SetMusicState(0);
    ads.MuteAudio();
    EXPECT_TRUE(network->muted()) << "the player switched every sound off";
}

TEST_F(AdsManagerTest, RewardMethodThatThrowsIsContained) {
    auto network = Scripted();
    Start();
    tw.Frames(2);
    network->Loaded();
    AdsManager::Offer([] { throw std::runtime_error("reward broke"); });
    EXPECT_NO_THROW(network->Rewarded());
    // The load after the start-up one is requested before the handler runs, so the exception does
    // not cost the player the next advert.
    EXPECT_EQ(network->loads.size(), 2u);
}

TEST_F(AdsManagerTest, SelfDestroyClearsTheInstanceAndTheObject) {
    AdsManager& ads = Start();
    engine::Ref<engine::GameObject> object = &ads.gameObject();
    ads.SelfDestroy();
    // The instance is cleared within the call, while the object is checked only after a frame.
    EXPECT_FALSE(AdsManager::instance);
    tw.Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(AdsManagerTest, OneWatchedAdvertWritesItsEventsToTheAnalyticsFile) {
    const std::string path = configFile + ".analytics.jsonl";
    // A file left by an earlier run is removed first, so its records cannot be counted here.
    std::filesystem::remove(path);
    ASSERT_TRUE(AnalyticsLog::Open(path));
    StartReady();
    AdsManager::Offer([] {});
    WatchToTheEnd();
    // Closed before reading, so that the records are in the file when the stream below opens it.
    AnalyticsLog::Close();

    std::vector<ordered_json> records;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        ordered_json record = ordered_json::parse(line);
        const std::string event = record.value("event", "");
        // Other events are left out, so they cannot shift the indexes checked below.
        if (event == "ad" || event == "ad_impression" || event == "ad_revenue")
            records.push_back(record);
    }
    std::filesystem::remove(path);
    ASSERT_EQ(records.size(), 4u);
    const std::string unit = GameSettings::Text("ads.mediation.rewardedUnit");

    // Comparing the dumped text also checks the key order and how numbers are written: 1 and 1.0
    // would differ.
    EXPECT_EQ(records[0].dump(), ordered_json({{"service", "statistics"},
                                               {"event", "ad"},
                                               {"type", 1},
                                               {"location", ""},
                                               {"unit", unit},
                                               {"provider", GameSettings::Text("ads.mediation.provider")}})
                                     .dump());

    EXPECT_EQ(records[1]["service"], "events");
    EXPECT_EQ(records[1]["event"], "ad_impression");
    const ordered_json& params = records[1]["params"];
    std::vector<std::string> names;
    // Walking the keys in stored order catches an extra, missing or moved parameter, which lookups
    // by name would not.
    for (auto it = params.begin(); it != params.end(); ++it)
        names.push_back(it.key());
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                               "value", "currency"}));
    EXPECT_EQ(params["ad_platform"], GameSettings::Text("ads.mediation.platform"));
    EXPECT_EQ(params["ad_unit_name"], unit);
    EXPECT_EQ(params["currency"], "USD");
    const double revenue = params["value"].get<double>();
    EXPECT_GT(revenue, 0.0);
    EXPECT_LT(revenue, 1.0);

    EXPECT_EQ(records[2]["service"], "attribution");
    EXPECT_EQ(records[2]["source"], GameSettings::Text("ads.mediation.attributionSource"));
    // Exact equality is intended: one revenue figure goes into three records, and the JSON library
    // writes doubles so that they read back unchanged.
    EXPECT_EQ(records[2]["revenue"].get<double>(), revenue);
    EXPECT_EQ(records[2]["currency"], "USD");
    EXPECT_EQ(records[2]["network"], params["ad_source"]);
    EXPECT_EQ(records[2]["unit"], params["ad_format"].get<std::string>() + "_" + unit);

    EXPECT_EQ(records[3]["service"], "statistics");
    EXPECT_EQ(records[3]["type"], 1);
    EXPECT_EQ(records[3]["provider"], GameSettings::Text("ads.mediation.provider"));
    EXPECT_EQ(records[3]["unit"], unit);
    EXPECT_EQ(records[3]["revenue"].get<double>(), revenue);
}

TEST_F(AdsManagerTest, AnOfferThatShowsNoAdvertSaysSoAndOneThatShowsDoesNot) {
    int notices = 0;
    const int listener = AdsManager::noVideo.Add([&] { ++notices; });
    AdsManager::Offer([] {});
    EXPECT_EQ(notices, 1) << "no advert service";
    auto network = Scripted();
    Start();
    tw.Frames(2);
    AdsManager::Offer([] {});
    EXPECT_EQ(notices, 2) << "nothing loaded";
    network->Loaded();
    Preferences::SetAdsStop(1);
    AdsManager::Offer([] {});
    EXPECT_EQ(notices, 3) << "adverts off by the memory switch";
    Preferences::SetAdsStop(0);
    // This offer shows the loaded advert, so the notice count has to stay at 3.
    AdsManager::Offer([] {});
    EXPECT_EQ(network->shows.size(), 1u);
    EXPECT_EQ(notices, 3);
    // The listener refers to a local counter while noVideo is static, so it must be removed before
    // the test returns.
    AdsManager::noVideo.Remove(listener);
}

}  // namespace
