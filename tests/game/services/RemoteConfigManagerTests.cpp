/*
 * Runs the remote configuration manager against locally served values and checks what reaches the
 * game: switches, level order, log lines and analytics events. The manager works through a timed
 * sequence, so a test installs the served values first, starts the manager, and moves the clock
 * past the last step before reading results. Switches and the current manager are static and the
 * level order is kept in stored preferences, so tests that run several managers must clear or
 * replace that shared state between them. The order a run plays is read at its start, while a
 * fetched one is only stored.
 */
#include <algorithm>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "game/services/EventAnalyticsHandler.h"
#include "game/services/LocalRemoteConfig.h"
#include "game/services/StoredLevelOrder.h"

using namespace game;
using nlohmann::json;
using servicetests::ServiceFixture;

namespace {

// What a live server sends: every switch, as text.
json Served(const std::string& levels, const char* loading, const char* popup, const char* flagpopup,
            const char* allpopup) {
    // Every inner pair begins with a string, so the braces build a JSON object and not an array of
    // arrays. The switches stay text such as "true", which the manager has to interpret.
    return {{"levelsnew", levels},
            {"loading", loading},
            {"popup", popup},
            {"flagpopup", flagpopup},
            {"allpopup", allpopup}};
}

struct RemoteConfigTest : ServiceFixture {
    RemoteConfigManager& Start(const char* name = "RemoteConfigManager") {
        return engine::GameObject::Create(name).AddComponent<RemoteConfigManager>();
    }
    // Dependency check, the 4 s wait, defaults, fetch and activation, with room to spare.
    void UntilApplied() { tw.Seconds(6.0f); }
    // The manager of the next run, on the same store: the live one is gone with its process.
    RemoteConfigManager& Restart(RemoteConfigManager& live) {
        // The old manager must be gone, with a frame run, before the new one starts, because a
        // manager created beside a live one stays inert.
        engine::Destroy(live.gameObject());
        tw.Frames(1);
        return Start();
    }
    // Tells two cases apart: nullopt means that no readable order is stored, while an empty list
    // is a stored order that changes nothing.
    static std::optional<std::vector<std::int32_t>> Kept() {
        std::optional<LevelData> kept = StoredLevelOrder::Load();
        if (!kept)
            return std::nullopt;
        return kept->Levels;
    }
    // Returns whole records as text, oldest first, so a test can compare every field and the order
    // of the keys at once.
    std::vector<std::string> Events(const std::string& event) const {
        std::vector<std::string> found;
        for (const auto& record : analytics.Of("events")) {
            if (record.value("event", "") == event)
                found.push_back(record.dump());
        }
        return found;
    }
};

TEST_F(RemoteConfigTest, SuccessfulFetchAppliesEverySwitchInOrderAndLogsEachValue) {
    Install(LocalAdMode::Fill, Served("{\"Levels\":[2,0,1,3]}", "true", "false", "false", "true"));
    RemoteConfigManager& manager = Start();
    EXPECT_EQ(RemoteConfigManager::Instance, &manager);
    // Half a second short of the wait, so the defaults are still in force: usePopup is true
    // although the server says false.
    tw.Seconds(3.5f);
    // Nothing is fetched before the wait is over.
    EXPECT_FALSE(log.Contains("Fetching data..."));
    EXPECT_TRUE(RemoteConfigManager::usePopup);
    UntilApplied();

    // The order is kept for the next start; this run plays the order it started with.
    ASSERT_NE(manager.levelList, nullptr);
    // The list is still empty although the fetch brought four entries; those went to the store, as
    // the next check shows.
    EXPECT_TRUE(manager.levelList->Levels.empty());
    EXPECT_EQ(Kept(), (std::vector<std::int32_t>{2, 0, 1, 3}));
    EXPECT_EQ(RemoteConfigManager::RemoteLevelOrderText, "{\"Levels\":[2,0,1,3]}");
    EXPECT_TRUE(RemoteConfigManager::useLoadingOnNext);
    EXPECT_FALSE(RemoteConfigManager::usePopup);
    EXPECT_FALSE(RemoteConfigManager::useFlagPopup);
    EXPECT_TRUE(RemoteConfigManager::allPopups);
    EXPECT_TRUE(manager.initialised());
    EXPECT_EQ(manager.dependencyStatus(), EventAnalyticsService::DependencyStatus::Available);

    std::vector<std::string> expected = {"Enabling data collection.",
                                         "Set user properties.",
                                         "Fetching data...",
                                         "Fetch completed successfully!",
                                         "levelsnew: {\"Levels\":[2,0,1,3]}",
                                         "loading: True",
                                         "popup: False",
                                         "flagpopup: False",
                                         "allpopup: True"};
    std::vector<std::string> seen;
    int loaded = 0;
    // Keeps only the expected lines, in log order, and compares at the end. A missing, repeated or
    // swapped line fails the test, while unrelated lines are ignored.
    for (const std::string& line : log.lines()) {
        // This line carries a time that changes from run to run, so it is matched by its beginning
        // and counted separately.
        if (line.rfind("Remote data loaded and ready (last fetch time ", 0) == 0) {
            EXPECT_NE(line.find("Z)."), std::string::npos) << line;
            ++loaded;
            continue;
        }
        if (std::find(expected.begin(), expected.end(), line) != expected.end())
            seen.push_back(line);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Events("collection_enabled").size(), 1u);
    EXPECT_EQ(
        Events("user_property"),
        (std::vector<std::string>{
            R"({"service":"events","event":"user_property","name":"sign_up_method","value":"Tracetint"})"}));
}

TEST_F(RemoteConfigTest, AllPopupOffForcesBothPopupsOff) {
    // Both popups are served as "true" and only the last switch is "false", so the two false
    // results below can come only from that switch.
    Install(LocalAdMode::Fill, Served("", "false", "true", "true", "false"));
    Start();
    UntilApplied();
    EXPECT_FALSE(RemoteConfigManager::allPopups);
    EXPECT_FALSE(RemoteConfigManager::usePopup);
    EXPECT_FALSE(RemoteConfigManager::useFlagPopup);
    EXPECT_TRUE(log.Contains("popup: True"));  // the value read is still logged as served
}

TEST_F(RemoteConfigTest, KeysTheServerLeavesOutReadFalseAfterASuccessfulFetch) {
    // Serving allpopup as true keeps the overall switch out of the way, so the popups read false
    // only because their own keys are missing.
    Install(LocalAdMode::Fill, {{"allpopup", "true"}});
    RemoteConfigManager& manager = Start();
    UntilApplied();
    EXPECT_FALSE(RemoteConfigManager::usePopup);
    EXPECT_FALSE(RemoteConfigManager::useFlagPopup);
    EXPECT_FALSE(RemoteConfigManager::useLoadingOnNext);
    // An empty level order is kept as nothing to reorder, so the built-in order stays.
    ASSERT_NE(manager.levelList, nullptr);
    EXPECT_TRUE(manager.levelList->Levels.empty());
    // An empty list, not nullopt: the order was stored, and it holds no entries.
    EXPECT_EQ(Kept(), std::vector<std::int32_t>{});
    EXPECT_EQ(RemoteConfigManager::RemoteLevelOrderText, "");
}

// Plays each way a fetch can end. In every case the log must hold the lines listed and lack the
// absent ones, and the switches must keep their defaults.
TEST_F(RemoteConfigTest, FetchOutcomesLogTheirLinesAndLeaveTheSwitchesAlone) {
    struct Case {
        const char* outcome;
        std::vector<std::string> lines;
        std::vector<std::string> absent;
    };
    // "faulted" and "failed" both end in an unknown reason, but only "failed" reports a completed
    // fetch first. "throttled" is an error whose reason is known, so it must not log the unknown
    // one.
    const Case cases[] = {
        {"cancelled",
         {"Fetch canceled."},
         {"Fetch completed successfully!", "Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {"faulted",
         {"Fetch encountered an error.", "Fetch failed for unknown reason"},
         {"Fetch completed successfully!"}},
        {"throttled", {"Fetch encountered an error."}, {"Fetch failed for unknown reason"}},
        {"failed",
         {"Fetch completed successfully!", "Fetch failed for unknown reason"},
         {"Fetch encountered an error."}},
        {"pending", {"Fetch completed successfully!", "Latest Fetch call still pending."}, {}},
    };
    for (const Case& c : cases) {
        // Each case has its own world and log capture, so a line written by one outcome cannot
        // satisfy or spoil the next.
        testsupport::TestWorld world;
        engine::LogCapture lines;
        Setting("remoteConfig", "testOutcome", c.outcome);
        // The served switches are the opposite of the three defaults checked below, so applying
        // even one of them by mistake would show.
        Install(LocalAdMode::Fill, Served("{\"Levels\":[1,0]}", "true", "false", "false", "false"));
        RemoteConfigManager& manager = Start();
        world.Seconds(6.0f);
        for (const std::string& line : c.lines)
            EXPECT_TRUE(lines.Contains(line)) << c.outcome << ": " << line;
        for (const std::string& line : c.absent)
            EXPECT_FALSE(lines.Contains(line)) << c.outcome << ": " << line;
        EXPECT_FALSE(lines.Contains("levelsnew: {\"Levels\":[1,0]}")) << c.outcome;
        EXPECT_TRUE(RemoteConfigManager::usePopup) << c.outcome;
        EXPECT_TRUE(RemoteConfigManager::useFlagPopup) << c.outcome;
        EXPECT_FALSE(RemoteConfigManager::useLoadingOnNext) << c.outcome;
        ASSERT_NE(manager.levelList, nullptr);
        EXPECT_TRUE(manager.levelList->Levels.empty()) << c.outcome;
        EXPECT_EQ(RemoteConfigManager::RemoteLevelOrderText, "") << c.outcome;
    }
}

TEST_F(RemoteConfigTest, ThrottledFetchTellsWhenItMayBeRetried) {
    Setting("remoteConfig", "testOutcome", "throttled");
    Start();
    UntilApplied();
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // test for a prefix.
    auto line = std::find_if(log.lines().begin(), log.lines().end(),
                             [](const std::string& l) { return l.rfind("Fetch throttled until ", 0) == 0; });
    ASSERT_NE(line, log.lines().end());
    // An end time like 2026-12-23T03:04:05Z.
    EXPECT_EQ(line->size(), std::string("Fetch throttled until 2026-12-23T03:04:05Z").size()) << *line;
}

// Far ends of the range are held to a window of at most a year, or none.
TEST_F(RemoteConfigTest, ThrottleWindowsBeyondTheClockAreClamped) {
    // The year is taken in UTC, like the logged time that ends in Z, so the two agree around New
    // Year in any local zone. The field tm_year counts from 1900.
    const auto thisYear = [] {
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        return utc.tm_year + 1900;
    }();
    // Both values are near the limits of a double and far beyond what a clock can hold, so adding
    // them unchecked would overflow.
    for (double seconds : {1e308, -1e308}) {
        SCOPED_TRACE(seconds);
        log.Clear();
        Setting("remoteConfig", "testOutcome", "throttled");
        Setting("remoteConfig", "throttleSeconds", seconds);
        engine::GameObject::Create("manager " + std::to_string(seconds > 0))
            .AddComponent<RemoteConfigManager>();
        UntilApplied();
        auto line = std::find_if(log.lines().begin(), log.lines().end(), [](const std::string& l) {
            return l.rfind("Fetch throttled until ", 0) == 0;
        });
        ASSERT_NE(line, log.lines().end());
        // The end time begins with a four-digit year, so the four characters after the prefix are
        // enough.
        const int year = std::stoi(line->substr(std::string("Fetch throttled until ").size(), 4));
        EXPECT_GE(year, thisYear) << *line;
        // If this year is 2026, the huge positive window may end in 2026 or 2027, and the negative
        // one only in 2026.
        EXPECT_LE(year, thisYear + (seconds > 0 ? 1 : 0)) << *line;
        // The live manager has to go before the next round, since a second one beside it would
        // stay inert and log no throttle line.
        RemoteConfigManager::Instance->gameObject().SetActive(false);
        engine::Destroy(RemoteConfigManager::Instance->gameObject());
        tw.Frames(1);
    }
}

// A text longer than any order of the mask levels is refused unread, and the log shows only its start.
TEST_F(RemoteConfigTest, AnOrderLongerThanTheTableIsRefusedAndLoggedCutShort) {
    // Builds a million entries of valid JSON with values from 0 to 12, so the text can be refused
    // only for its length and not for its form.
    std::string order = "{\"Levels\":[0";
    for (int i = 1; i < 1000000; ++i)
        order += "," + std::to_string(i % 13);
    order += "]}";
    Install(LocalAdMode::Fill, Served(order, "true", "false", "false", "false"));
    RemoteConfigManager& manager = Start();
    // Gives the run a recognisable order of its own, so the check below can tell that the refused
    // text did not replace it.
    manager.levelList = std::make_shared<LevelData>(LevelData{{1, 0}});
    UntilApplied();
    EXPECT_EQ(manager.levelList->Levels, (std::vector<std::int32_t>{1, 0}));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("levelsnew"), std::string::npos);
    // The allowance of 100 characters leaves room for the words around the shortened text.
    for (const std::string& line : log.lines())
        EXPECT_LT(line.size(), engine::Debug::kMaxLineLength + 100);
}

// The sequence ends at its first step. The manager stays uninitialised, one error names the
// status, and the switches keep their defaults although the served values differ.
TEST_F(RemoteConfigTest, UnavailableDependencyStopsBeforeAnyFetch) {
    Setting("remoteConfig", "testOutcome", "dependency-unavailable");
    Install(LocalAdMode::Fill, Served("{\"Levels\":[1,0]}", "true", "false", "false", "false"));
    RemoteConfigManager& manager = Start();
    UntilApplied();
    EXPECT_EQ(manager.dependencyStatus(), EventAnalyticsService::DependencyStatus::UnavailableMissing);
    EXPECT_FALSE(manager.initialised());
    EXPECT_FALSE(log.Contains("Fetching data..."));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("UnavailableMissing"), std::string::npos);
    EXPECT_TRUE(RemoteConfigManager::usePopup);
    EXPECT_FALSE(RemoteConfigManager::useLoadingOnNext);
}

TEST_F(RemoteConfigTest, SecondManagerStaysInertAndFetchesNothing) {
    Install(LocalAdMode::Fill, Served("", "true", "true", "true", "true"));
    RemoteConfigManager& first = Start("first");
    RemoteConfigManager& second = Start("second");
    UntilApplied();
    EXPECT_EQ(RemoteConfigManager::Instance, &first);
    EXPECT_EQ(log.Count("Fetching data..."), 1);
    // Even the dependency check runs once only, so the second manager stops before its first step
    // and not merely before the fetch.
    EXPECT_EQ(Events("dependency_check").size(), 1u);
    EXPECT_TRUE(first.initialised());
    EXPECT_FALSE(second.initialised());
}

// One bad value must not cost the other switches: a bad order is logged and ignored, "{}" and a
// record without "Levels" are empty orders, and the switches are applied whatever "levelsnew" holds.
TEST_F(RemoteConfigTest, EveryLevelOrderTextLeavesTheSwitchesApplied) {
    struct Case {
        const char* levelsnew;
        std::optional<std::vector<std::int32_t>> kept;  // none: the order kept before stays
        // The exact number of errors logged, so a case with 0 also proves that an odd but
        // acceptable text raises no complaint.
        int errors;
    };
    const Case cases[] = {
        {"{\"Levels\":[2,0,x]}", std::nullopt, 1},
        {"{\"Levels\":\"2,0\"}", std::nullopt, 1},
        {"[2,0]", std::nullopt, 1},
        {"{}", std::vector<std::int32_t>{}, 0},
        {"{\"levels\":[2,0]}", std::vector<std::int32_t>{}, 0},
        {"", std::vector<std::int32_t>{}, 0},
    };
    for (const Case& c : cases) {
        testsupport::TestWorld world;
        engine::LogCapture lines;
        // The switches are static and would carry over from the case before, so without this a
        // case could pass on values it had not applied itself.
        ResetStatics();
        // Stored before the manager starts, because that is when it reads the order. It serves as
        // the run's own order and as the one a bad text must leave in place.
        StoredLevelOrder::Save(LevelData{{1, 0}});
        Install(LocalAdMode::Fill, Served(c.levelsnew, "true", "false", "false", "true"));
        RemoteConfigManager& manager = Start();
        world.Seconds(6.0f);
        EXPECT_TRUE(RemoteConfigManager::useLoadingOnNext) << c.levelsnew;
        EXPECT_FALSE(RemoteConfigManager::usePopup) << c.levelsnew;
        EXPECT_FALSE(RemoteConfigManager::useFlagPopup) << c.levelsnew;
        EXPECT_TRUE(RemoteConfigManager::allPopups) << c.levelsnew;
        EXPECT_TRUE(lines.Contains("allpopup: True")) << c.levelsnew;
        // The raw text is taken before it is read, as it was served.
        EXPECT_EQ(RemoteConfigManager::RemoteLevelOrderText, c.levelsnew);
        // With no expected list, the order saved above must survive: "[2,0]" leaves {1, 0}, while
        // "{}" replaces it with an empty list.
        EXPECT_EQ(Kept(), c.kept.value_or(std::vector<std::int32_t>{1, 0})) << c.levelsnew;
        ASSERT_NE(manager.levelList, nullptr);
        EXPECT_EQ(manager.levelList->Levels, (std::vector<std::int32_t>{1, 0})) << "the run's order stays";
        ASSERT_EQ(static_cast<int>(lines.errors().size()), c.errors) << c.levelsnew;
        if (c.errors) {
            EXPECT_NE(lines.errors()[0].find("levelsnew"), std::string::npos) << c.levelsnew;
        }
    }
}

// A fetch lands seconds into a run, after its first level was chosen: mixing orders within a run
// plays one picture twice. The fetched order is kept and played from the next start.
TEST_F(RemoteConfigTest, AFetchedOrderIsPlayedFromTheNextStart) {
    Install(LocalAdMode::Fill, Served("{\"Levels\":[1,0,2]}", "false", "true", "true", "true"));
    RemoteConfigManager& first = Start();
    UntilApplied();
    EXPECT_TRUE(first.levelList->Levels.empty());
    // The new values are installed before the restart, so the second run fetches them while it
    // plays what the first run stored.
    Install(LocalAdMode::Fill, Served("{\"Levels\":[2,1,0]}", "false", "true", "true", "true"));
    RemoteConfigManager& second = Restart(first);
    ASSERT_NE(second.levelList, nullptr);
    EXPECT_EQ(second.levelList->Levels, (std::vector<std::int32_t>{1, 0, 2}));
    UntilApplied();
    EXPECT_EQ(second.levelList->Levels, (std::vector<std::int32_t>{1, 0, 2}));
    // No time passes after this restart, which shows that the order is read at creation. Across
    // the three runs the order played goes from empty to {1, 0, 2} to {2, 1, 0}.
    EXPECT_EQ(Restart(second).levelList->Levels, (std::vector<std::int32_t>{2, 1, 0}));
}

// Unlike a fetched order, text passed to this method takes effect in the current run. Text that
// cannot be read returns false, logs one error and leaves the list as it was.
TEST_F(RemoteConfigTest, TakeStrFunReadsTheTextIntoTheListAtOnce) {
    RemoteConfigManager& manager = Start();
    EXPECT_TRUE(manager.takeStrFun("{\"Levels\":[1,0]}"));
    ASSERT_NE(manager.levelList, nullptr);
    EXPECT_EQ(manager.levelList->Levels, (std::vector<std::int32_t>{1, 0}));
    EXPECT_FALSE(manager.takeStrFun("{\"Levels\":[1,"));
    EXPECT_EQ(manager.levelList->Levels, (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(manager.takeStrFun("{}"));
    EXPECT_TRUE(manager.levelList->Levels.empty());
    EXPECT_TRUE(manager.takeStrFun(""));
    // The pointer itself becomes null here, unlike the empty list above, so code that uses
    // levelList after this method cannot assume that a list exists.
    EXPECT_EQ(manager.levelList, nullptr);
}

TEST_F(RemoteConfigTest, ADamagedKeptOrderIsNamedAndTheConfiguredOneServes) {
    // A count of -1 is impossible in itself. A count of 3 promises entries 0, 1 and 2 where only
    // two were saved, so the error names the first one missing, RemoteLevelOrder_2.
    const std::pair<int, const char*> damages[] = {{-1, "RemoteLevelOrderCount"}, {3, "RemoteLevelOrder_2"}};
    for (auto [count, named] : damages) {
        engine::LogCapture lines;
        // Saving a sound order in each round undoes the damage of the previous one, so only the
        // count is wrong when it is loaded.
        StoredLevelOrder::Save(LevelData{{1, 0}});
        engine::PlayerPrefs::SetInt("RemoteLevelOrderCount", count);
        EXPECT_EQ(StoredLevelOrder::Load(), std::nullopt);
        ASSERT_EQ(lines.errors().size(), 1u);
        EXPECT_NE(lines.errors()[0].find(named), std::string::npos) << lines.errors()[0];
    }
    // The store is still damaged when the manager starts, so this shows that it begins with an
    // empty list instead of failing.
    RemoteConfigManager& manager = Start();
    ASSERT_NE(manager.levelList, nullptr);
    EXPECT_TRUE(manager.levelList->Levels.empty());
}

TEST_F(RemoteConfigTest, ReportEventIsDroppedUntilInitialisedButTheShortFormStillLogs) {
    RemoteConfigManager& manager = Start();
    manager.ReportEvent("early");
    manager.ReportEvent("early_with", "key", "value");
    // The log line starts with the initialised flag, so it records that the event came too early
    // to be sent.
    EXPECT_TRUE(log.Contains("False early"));
    UntilApplied();
    manager.ReportEvent("later");
    manager.ReportEvent("later_with", "key", "value");
    EXPECT_TRUE(log.Contains("True later"));
    // Checked after initialisation has finished, so early events are shown to be dropped and not
    // held back for later.
    EXPECT_TRUE(Events("early").empty());
    EXPECT_TRUE(Events("early_with").empty());
    EXPECT_EQ(Events("later"), (std::vector<std::string>{R"({"service":"events","event":"later"})"}));
    EXPECT_EQ(
        Events("later_with"),
        (std::vector<std::string>{R"({"service":"events","event":"later_with","params":{"key":"value"}})"}));
}

TEST_F(RemoteConfigTest, ConsentDetailSetsBothKindsToOneStatus) {
    RemoteConfigManager& manager = Start();
    // Only '1' grants consent here; '0' and an unexpected character are both treated as a refusal.
    const std::pair<char, const char*> cases[] = {{'1', "granted"}, {'0', "denied"}, {'x', "denied"}};
    for (auto [character, status] : cases) {
        manager.SendConsentDetail(character);
        // The size stays at 2 in every round, so later calls overwrite the two entries instead of
        // adding more.
        EXPECT_EQ(manager.consentdata.size(), 2u);
        EXPECT_EQ(manager.consentdata[EventAnalyticsService::ConsentType::AdStorage], manager.consentStatus);
        const auto consent = Events("consent");
        ASSERT_FALSE(consent.empty());
        // The newest record is the last one, because each call adds its own and the older ones
        // stay in the list.
        EXPECT_EQ(json::parse(consent.back())["consent"],
                  json({{"ad_storage", status}, {"analytics_storage", status}}))
            << character;
    }
}

// The handler shares the manager's opening steps but stops before the fetch. Six seconds would
// have been enough for a manager to complete one, so its absence is no matter of timing.
TEST_F(RemoteConfigTest, EventAnalyticsHandlerStartsCollectionWithoutFetching) {
    engine::GameObject::Create("handler").AddComponent<EventAnalyticsHandler>();
    tw.Seconds(6.0f);
    EXPECT_TRUE(log.Contains("Enabling data collection."));
    EXPECT_TRUE(log.Contains("Set user properties."));
    EXPECT_FALSE(log.Contains("Fetching data..."));
    EXPECT_EQ(Events("user_property").size(), 1u);

    Setting("remoteConfig", "testOutcome", "dependency-unavailable");
    // A new capture starts empty, so the line that the first handler logged cannot be mistaken for
    // one from the second.
    engine::LogCapture second;
    engine::GameObject::Create("handler 2").AddComponent<EventAnalyticsHandler>();
    tw.Seconds(1.0f);
    EXPECT_FALSE(second.Contains("Enabling data collection."));
    EXPECT_EQ(second.errors().size(), 1u);
}

TEST_F(RemoteConfigTest, ValuesReadByKeyFollowTheServiceRules) {
    // Mixes text with a real JSON number and boolean, because values can be served in either form
    // and must be readable by key all the same.
    Install(LocalAdMode::Fill, {{"yes", "YES"},
                                {"one", "1"},
                                {"on", "on"},
                                {"no", "no"},
                                {"zero", "0"},
                                {"empty", ""},
                                {"word", "maybe"},
                                {"number", 3},
                                {"flag", true}});
    RemoteConfigService& config = Services::remoteConfig();
    bool ready = false;
    // Activation is started from the fetch callback, so it cannot run too early. The flag proves
    // that both steps finished; without it, the false results below would mean nothing.
    config.Fetch(0.0, [&](RemoteConfigService::TaskOutcome) { config.Activate([&] { ready = true; }); });
    tw.Seconds(2.0f);
    ASSERT_TRUE(ready);
    const std::pair<const char*, bool> booleans[] = {{"yes", true},    {"one", true},     {"on", true},
                                                     {"flag", true},   {"no", false},     {"zero", false},
                                                     {"empty", false}, {"missing", false}};
    for (auto [key, value] : booleans)
        EXPECT_EQ(config.GetBoolean(key), value) << key;
    // None of the keys read so far is an error, not even the missing one. Only a word that is
    // neither yes nor no is reported, and it then reads as false.
    EXPECT_TRUE(log.errors().empty());
    EXPECT_FALSE(config.GetBoolean("word"));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("\"word\""), std::string::npos);
    EXPECT_EQ(config.GetString("number"), "3");
    EXPECT_EQ(config.GetString("missing"), "");
}

TEST_F(RemoteConfigTest, BrokenServedFileIsAFaultedFetchNamingTheFile) {
    // The text breaks off before the value, so it is not valid JSON. The temporary stream closes
    // at the end of the statement, which puts the text in the file before the manager starts.
    std::ofstream(configFile) << "{\"levelsnew\": ";
    Start();
    UntilApplied();
    EXPECT_TRUE(log.Contains("Fetch encountered an error."));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find(configFile), std::string::npos);
    // A file that cannot be read leaves the default in force, unlike a successful fetch that lacks
    // the key, which reads as false.
    EXPECT_TRUE(RemoteConfigManager::usePopup);
}

}  // namespace
