/*
 * Runs the real game headless with --autoplay-mode flag and judges it by what it leaves behind:
 * exit status, stored preferences, analytics events and log lines. Each test that plays has its
 * own data folder, which Store may fill before the game starts. Preference keys count flags from 0
 * while event names count from 1, so FlagLevelCompleted_0 and FlagLevel1 belong to the same flag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BinaryRunner.h"

using namespace acceptance;
using nlohmann::json;

namespace {

// A store holding these keys and values.
void Store(const DataDir& dir, const std::vector<std::pair<std::string, int>>& values) {
    // There is no IF NOT EXISTS here, so this works once per folder and only before the game has
    // made the table itself.
    std::string sql = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);";
    for (const auto& [key, value] : values)
        sql += " INSERT INTO prefs VALUES('" + key + "', " + std::to_string(value) + ");";
    Sqlite(dir, sql);
}

long Openings(const std::vector<json>& events) {
    return std::count_if(events.begin(), events.end(), [](const json& e) {
        return e["service"] == "progression" && e["event"] == "design" && e["name"] == "FlagSection_Open";
    });
}

// Keeps strings such as "progression 1 FlagLevel1"; the leading space in the search text makes
// FlagLevel match only at the start of a word.
std::vector<std::string> FlagEvents(const std::vector<json>& events) {
    std::vector<std::string> flags;
    for (const std::string& event : ProgressionEvents(events))
        if (event.find(" FlagLevel") != std::string::npos)
            flags.push_back(event);
    return flags;
}

TEST(FlagAutoplayTest, AutoplayPlaysTheFirstTwoFlagsFromTheLevelScreenAndLeavesTheLevelAlone) {
    DataDir dir;
    Store(dir, {{"Level", 13}});
    RunResult run =
        RunGame({"--headless", "--data-dir", dir.str(), "--autoplay", "2", "--autoplay-mode", "flag"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(StoredPreference(dir, "FlagLevelCompleted_0"), 1);
    EXPECT_EQ(StoredPreference(dir, "FlagLevelCompleted_1"), 1);
    // -1 stands for a key with no stored value: two flags were asked for, so the third must stay
    // untouched.
    EXPECT_EQ(StoredPreference(dir, "FlagLevelCompleted_2"), -1);
    EXPECT_EQ(StoredPreference(dir, "Level"), 13);

    const std::vector<json> events = Analytics(dir);
    std::vector<std::string> expected;
    // Two flags times four kinds give eight strings, such as "statistics 0 FlagLevel2". Both lists
    // are sorted before the comparison, so the order is free but a missing or repeated event
    // fails.
    for (const char* flag : {"FlagLevel1", "FlagLevel2"})
        for (const char* kind : {"progression 1 ", "statistics 0 ", "progression 2 ", "statistics 1 "})
            expected.push_back(std::string(kind) + flag);
    std::vector<std::string> flags = FlagEvents(events);
    std::sort(flags.begin(), flags.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(flags, expected);
    // Opened once by its button; after each flag it comes back by itself.
    EXPECT_EQ(Openings(events), 1);
    const std::vector<std::string> log = dir.Lines("log.txt");
    EXPECT_EQ(std::count(log.begin(), log.end(), "Loaded scene \"FlagGame\""), 2);
    EXPECT_EQ(log.back(), "Autoplay: 2 flags played");
}

TEST(FlagAutoplayTest, AFreshInstallReachesTheFlagsFromTheMaskScreen) {
    DataDir dir;
    RunResult run =
        RunGame({"--headless", "--data-dir", dir.str(), "--autoplay", "1", "--autoplay-mode", "flag"});
    ASSERT_EQ(run.status, 0) << run.output;
    for (int flag = 0; flag < 16; ++flag) {
        // After flag 0 is completed these six of the sixteen are unlocked; the other ten must have
        // no stored value, not a 0.
        const bool open = flag == 0 || flag == 1 || flag == 2 || flag == 4 || flag == 6 || flag == 9;
        EXPECT_EQ(StoredPreference(dir, "FlagLevelUnlocked_" + std::to_string(flag)), open ? 1 : -1) << flag;
    }
    EXPECT_EQ(StoredPreference(dir, "FlagLevelCompleted_0"), 1);
    EXPECT_EQ(StoredPreference(dir, "Level"), -1) << "the level sequence is not touched";
}

TEST(FlagAutoplayTest, ReplayingCompletedFlagsSendsNoProgressionEvents) {
    DataDir dir;
    std::vector<std::pair<std::string, int>> values = {{"Level", 13}};
    // The same six flags that a fresh install ends up with, all completed, so autoplay has no new
    // unlocked flag and must replay one.
    for (int flag : {0, 1, 2, 4, 6, 9}) {
        values.emplace_back("FlagLevelUnlocked_" + std::to_string(flag), 1);
        values.emplace_back("FlagLevelCompleted_" + std::to_string(flag), 1);
    }
    Store(dir, values);
    RunResult run =
        RunGame({"--headless", "--data-dir", dir.str(), "--autoplay", "1", "--autoplay-mode", "flag"});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<json> events = Analytics(dir);
    EXPECT_TRUE(FlagEvents(events).empty());
    EXPECT_EQ(Openings(events), 1);
    const std::vector<std::string> log = dir.Lines("log.txt");
    // Shows that a flag really was played, so the empty event list is not just a run that did
    // nothing.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Level object \"flag-france\""), 1);
}

TEST(FlagAutoplayTest, AnUnknownAutoplayModeIsRefused) {
    RunResult run = RunGame({"--headless", "--autoplay", "1", "--autoplay-mode", "sideways"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

}  // namespace
