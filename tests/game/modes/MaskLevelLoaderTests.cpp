/*
 * Drives the mask level loader with different stored levels, remote orders and table sizes, and
 * checks which level and picture it picks and what it logs or sends to analytics. Stored values,
 * remote order and captures are put in place before Load, since the choice is made and announced
 * there. The table has thirteen levels unless the scene is built with another size. The last two
 * tests follow the milestones, first through a loaded level and then by direct calls, with
 * PlayerPrefs remembering what was sent.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MaskFixture.h"
#include "engine/PlayerPrefs.h"
#include "game/SettingsScope.h"
#include "game/core/GameSettings.h"
#include "game/core/Preferences.h"
#include "game/level/LevelMilestones.h"
#include "game/modes/RemoteLevelOrder.h"
#include "game/services/AnalyticsLog.h"

using namespace game;
using masktest::MaskScene;

namespace {

// Counts down from size - 1 to 0, so entry i is size - 1 - i: Reversed(13) holds 12 at entry 0 and
// 9 at entry 3.
std::vector<std::int32_t> Reversed(int size) {
    std::vector<std::int32_t> order;
    for (int i = size - 1; i >= 0; --i)
        order.push_back(i);
    return order;
}

TEST(MaskLevelLoaderTest, ARemoteOrderIsFollowedOnlyWhenItIsAPermutationOfTheTable) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> order;
        bool accepted;
        const char* fault;
    };
    std::vector<std::int32_t> outOfRange = Reversed(13);
    // 13 is one past the last valid index, the nearest value that must be refused.
    outOfRange[4] = 13;
    std::vector<std::int32_t> repeat = Reversed(13);
    // Entry 1 is 11, so copying it over the 12 in entry 0 gives a list of the right length and
    // range that names 11 twice and 12 not at all.
    repeat[0] = repeat[1];
    std::vector<std::int32_t> negative = Reversed(13);
    negative[12] = -1;
    const Case cases[] = {
        {"reversed", Reversed(13), true, ""},
        {"short", Reversed(12), false, "it has 12 entries for 13 levels"},
        {"out of range", outOfRange, false, "entry 4 is 13, outside 0..12"},
        {"repeat", repeat, false, "level 11 appears twice"},
        {"negative", negative, false, "entry 12 is -1, outside 0..12"},
    };
    for (const Case& c : cases) {
        // Position 3 holds a valid entry even in the faulty orders, so playing the stored level
        // there shows that one bad entry discards the whole order, not just itself.
        for (int stored : {0, 3}) {
            MaskScene scene;
            Preferences::SetLevel(stored);
            scene.RemoteOrder(c.order);
            engine::LogCapture log;
            scene.Load();
            // An accepted order maps the stored position to a table entry: reversed, 0 plays level
            // 12 and 3 plays level 9. A refused one plays the stored index itself.
            const int played = c.accepted ? c.order[static_cast<std::size_t>(stored)] : stored;
            EXPECT_EQ(scene.loader->level->name(), "Level " + std::to_string(played)) << c.what;
            EXPECT_EQ(scene.ui->levelImage->sprite(), scene.pictures[static_cast<std::size_t>(played)])
                << c.what;
            // The index stays the position in the sequence, even when the order sends it to
            // another table entry.
            EXPECT_EQ(scene.loader->levelIndex, stored);
            EXPECT_EQ(log.Count(std::string("Remote level order ignored for the levels: ") + c.fault),
                      c.accepted ? 0 : 1)
                << c.what;
            // Levels and pictures are ordered separately, so one faulty order is reported once for
            // each.
            EXPECT_EQ(log.Count(std::string("Remote level order ignored for the level pictures: ") + c.fault),
                      c.accepted ? 0 : 1)
                << c.what;
        }
    }
}

TEST(MaskLevelLoaderTest, WithoutARemoteOrderTheAuthoredOrderPlaysSilently) {
    // A service that delivers an empty order must behave like no service at all: authored order
    // and no complaint in the log.
    for (bool withService : {false, true}) {
        MaskScene scene;
        Preferences::SetLevel(5);
        if (withService)
            scene.RemoteOrder({});
        engine::LogCapture log;
        scene.Load();
        EXPECT_EQ(scene.loader->level->name(), "Level 5");
        for (const std::string& line : log.lines())
            EXPECT_EQ(line.find("Remote level order"), std::string::npos);
    }
}

TEST(MaskLevelLoaderTest, TheLevelInTheTableIsAnnouncedAndHandedToTheScreen) {
    MaskScene scene;
    Preferences::SetLevel(2);
    // The shown number is stored apart from the level index, and the screen text and start event
    // use the number.
    Preferences::SetLevelNumber(3);
    AnalyticsCapture capture;
    engine::LogCapture log;
    scene.Load();
    EXPECT_EQ(scene.ui->levelCount, 13);
    EXPECT_EQ(scene.loader->levelCount, 13);
    EXPECT_EQ(scene.ui->levelManager.get(), MaskLevelManager::instance.get());
    EXPECT_EQ(scene.ui->levelNumberText->text(), "关卡 3");
    EXPECT_EQ(log.Count("StartEvent:Level 3"), 1);
    EXPECT_EQ(capture.Of("progression").size(), 1u);
    EXPECT_TRUE(capture.Of("attribution").empty());
}

TEST(MaskLevelLoaderTest, BeyondTheTableARandomLevelPlaysWithoutEvents) {
    // The stored levels run from 13, the first index past the table, to 17. Several rounds are
    // played because the pick is random, so only its range and its match with the created level
    // can be checked.
    for (int round = 0; round < 5; ++round) {
        MaskScene scene;
        Preferences::SetLevel(13 + round);
        Preferences::SetLevelNumber(20);
        AnalyticsCapture capture;
        scene.Load();
        ASSERT_TRUE(scene.loader->level);
        EXPECT_GE(scene.loader->levelIndex, 0);
        EXPECT_LT(scene.loader->levelIndex, 13);
        EXPECT_EQ(scene.loader->level->name(), "Level " + std::to_string(scene.loader->levelIndex));
        EXPECT_EQ(scene.ui->levelNumberText->text(), "关卡 20");
        EXPECT_TRUE(capture.records().empty());
    }
}

TEST(MaskLevelLoaderTest, AnEmptyTableIsNamedAndNothingIsCreated) {
    MaskScene scene({}, 0);
    engine::LogCapture log;
    scene.Load();
    EXPECT_FALSE(scene.loader->level);
    EXPECT_EQ(scene.ui->levelCount, 0);
    // Stops the test here if nothing was logged, since front() on an empty list is undefined.
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().front().find("is empty"), std::string::npos);
}

TEST(MaskLevelLoaderTest, TheEighthLevelSendsItsMilestoneOncePerInstallation) {
    const gametest::SettingsScope settings(nlohmann::json{
        {"attribution", {{"milestoneTokens", {"aaaaa0", "bbbbb1", "ccccc2", "ddddd3", "eeeee4"}}}}});
    MaskScene scene;
    // Index 7 is the eighth level, which is milestone 0, so the first token is sent and key0 is
    // set.
    Preferences::SetLevel(7);
    AnalyticsCapture capture;
    engine::LogCapture log;
    scene.Load();
    const auto first = capture.Of("attribution");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["token"], "aaaaa0");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("key0"), 1);
    EXPECT_EQ(log.Count("AttributionEvent level8:1"), 1);
    EXPECT_TRUE(std::none_of(log.lines().begin(), log.lines().end(), [](const std::string& line) {
        return line.find("aaaaa0") != std::string::npos;
    })) << "tokens stay out of the log";
    EXPECT_EQ(log.Count("11"), 1);
    // The restart loads the mask scene a second time with the same stored level, and the flag in
    // key0 keeps the event from going out again.
    scene.ui->RestartScene();
    scene.tw.Frames(1);
    EXPECT_EQ(scene.maskLoads, 2);
    EXPECT_EQ(capture.Of("attribution").size(), 1u) << "the milestone is remembered";
}

TEST(LevelMilestonesTest, OnlyTheFiveMilestoneNumbersCount) {
    // Multiples of 8 from 8 to 40 map to number / 8 - 1, so 24 gives 2. Everything else tried
    // gives -1, including 48, which would be a sixth milestone.
    const std::pair<int, int> cases[] = {{8, 0},  {16, 1}, {24, 2},  {32, 3},  {40, 4},
                                         {0, -1}, {7, -1}, {12, -1}, {48, -1}, {-8, -1}};
    for (auto [number, milestone] : cases)
        EXPECT_EQ(LevelMilestones::MilestoneOf(number), milestone) << number;

    testsupport::TestWorld tw;
    // Only two tokens for five milestones, so level 24 (milestone 2) has none while level 16
    // (milestone 1) has one.
    const gametest::SettingsScope settings(
        nlohmann::json{{"attribution", {{"milestoneTokens", {"aaaaa0", "bbbbb1"}}}}});
    AnalyticsCapture capture;
    engine::LogCapture log;
    LevelMilestones::TrackMilestone(9);
    EXPECT_TRUE(capture.records().empty());
    LevelMilestones::TrackMilestone(24);
    EXPECT_TRUE(capture.records().empty()) << "no token for the third milestone";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("key2"), 0) << "so it can still be sent once a token is set";
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().back().find("attribution.milestoneTokens"), std::string::npos);
    LevelMilestones::TrackMilestone(16);
    // The repeated call must add nothing, because the first one already marked the milestone as
    // sent.
    LevelMilestones::TrackMilestone(16);
    EXPECT_EQ(capture.Of("attribution").size(), 1u);
}

}  // namespace
