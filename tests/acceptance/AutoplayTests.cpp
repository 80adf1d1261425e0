#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BinaryRunner.h"

using namespace acceptance;
using nlohmann::json;

namespace {

constexpr int kMainTableLength = 41;

void StoreLevel(const DataDir& dir, int level) {
    Sqlite(dir, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL); INSERT INTO prefs VALUES('Level', " +
                    std::to_string(level) + ");");
}

TEST(AutoplayTest, PlaysThreeMainLevelsAndReportsTheirProgressAndMilestone) {
    DataDir dir;
    StoreLevel(dir, 13);
    RunResult run = RunGame({"--headless", "--data-dir", dir.str(), "--autoplay", "3"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(StoredPreference(dir, "Level"), 16);
    EXPECT_EQ(StoredPreference(dir, "LevelNumber"), 4);
    EXPECT_EQ(StoredPreference(dir, "key1"), 1);

    const std::vector<json> events = Analytics(dir);
    const std::vector<std::string> progression = ProgressionEvents(events);
    for (const char* level : {"Level14", "Level15", "Level16"}) {
        for (const char* kind : {"progression 1 ", "progression 2 ", "statistics 0 ", "statistics 1 "}) {
            const std::string wanted = std::string(kind) + level;
            EXPECT_EQ(std::count(progression.begin(), progression.end(), wanted), 1) << wanted;
        }
    }
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const json& e) { return e["service"] == "attribution"; }),
              1);
    const std::vector<std::string> log = dir.Lines("log.txt");
    EXPECT_EQ(std::count(log.begin(), log.end(), "Level Completed!!"), 3);
}

TEST(AutoplayTest, PastTheEndOfTheTableOnlyTheLevelNumberMoves) {
    DataDir dir;
    StoreLevel(dir, kMainTableLength);
    RunResult run = RunGame({"--headless", "--data-dir", dir.str(), "--autoplay", "2"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(StoredPreference(dir, "Level"), kMainTableLength);
    EXPECT_EQ(StoredPreference(dir, "LevelNumber"), 3);
    EXPECT_TRUE(ProgressionEvents(Analytics(dir)).empty());
}

}  // namespace
