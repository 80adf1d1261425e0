/*
 * Plays levels in the real game, headless and by autoplay, and judges each run by what it leaves
 * in its data folder: stored preferences, analytics records and log lines. The preference store is
 * written before the launch, since it decides the level play starts from. The checks come after
 * RunGame returns, when the game has ended. Exit status is asserted first, so a failed run shows
 * its own output instead of a string of mismatches.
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

constexpr int kMainTableLength = 41;

// Creates the table as well as the row, so it needs a folder that has no store yet.
void StoreLevel(const DataDir& dir, int level) {
    Sqlite(dir,
           "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL); INSERT INTO prefs "
           "VALUES('Level', " +
               std::to_string(level) + ");");
}

TEST(AutoplayTest, PlaysThreeMainLevelsAndReportsTheirProgressAndMilestone) {
    DataDir dir;
    StoreLevel(dir, 13);
    RunResult run = RunGame({"--headless", "--data-dir", dir.str(), "--autoplay", "3"});
    ASSERT_EQ(run.status, 0) << run.output;
    // Level moves on from the stored 13 by the three levels played; LevelNumber was not stored and
    // ends at 4, as if counted from 1.
    EXPECT_EQ(StoredPreference(dir, "Level"), 16);
    EXPECT_EQ(StoredPreference(dir, "LevelNumber"), 4);
    EXPECT_EQ(StoredPreference(dir, "key1"), 1);

    const std::vector<json> events = Analytics(dir);
    const std::vector<std::string> progression = ProgressionEvents(events);
    // Stage names run one ahead of the stored index: 13 is reported as Level14.
    for (const char* level : {"Level14", "Level15", "Level16"}) {
        for (const char* kind : {"progression 1 ", "progression 2 ", "statistics 0 ", "statistics 1 "}) {
            const std::string wanted = std::string(kind) + level;
            EXPECT_EQ(std::count(progression.begin(), progression.end(), wanted), 1) << wanted;
        }
    }
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const json& e) { return e["service"] == "attribution"; }),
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

// The rewarded offers a player may accept, driven through every way the advert networks answer:
// only a filled advert pays, and play moves on in every case.
TEST(AutoplayTest, OffersAreTakenUnderEveryAdvertModeAndOnlyAFilledAdvertPays) {
    for (const char* mode : {"fill", "nofill", "close-early", "fail"}) {
        SCOPED_TRACE(mode);
        DataDir dir;
        // LevelNumber is stored too, so the three levels played must bring it from 14 to 17.
        Sqlite(dir,
               "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL); "
               "INSERT INTO prefs VALUES('Level', 13), ('LevelNumber', 14);");
        RunResult run = RunGame(
            {"--headless", "--data-dir", dir.str(), "--autoplay", "3", "--autoplay-offers", "--ads", mode});
        ASSERT_EQ(run.status, 0) << run.output;
        std::vector<std::string> rewarded;
        for (const json& event : Analytics(dir))
            if (event.value("event", "") == "RewardedAdPlacement")
                rewarded.push_back(event["params"].begin().key());
        const bool pays = std::string(mode) == "fill";
        // Paying means at least one record for the offer; the other modes must leave none.
        for (const char* offer : {"ColorButton", "FlyingSkin", "SkipLevel"})
            EXPECT_EQ(std::count(rewarded.begin(), rewarded.end(), offer) > 0, pays) << offer;
        EXPECT_EQ(StoredPreference(dir, "LevelNumber"), 17);
    }
}

}  // namespace
