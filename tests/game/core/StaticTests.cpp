/*
 * Covers the static helpers that choose the scene, detect the mask screen and send analytics
 * events. The scene rule reads the saved level, while the mask check depends on a live controller
 * in the world. The event tests swap in captures for the analytics records and the log, call a
 * helper, and compare what came out with exact expected records.
 */
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/SettingsScope.h"
#include "game/core/GameSettings.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/modes/MaskUIManager.h"
#include "game/services/AnalyticsLog.h"
#include "support/TestWorld.h"

using namespace game;
using nlohmann::ordered_json;

namespace {

// The limit is inclusive: with maskLastIndex at 12, level 12 still gives GameMask and level 13 is
// the first to give Game.
TEST(StaticTest, SceneRuleSplitsAtMaskLastIndex) {
    testsupport::TestWorld tw;
    const std::pair<int, const char*> cases[] = {
        {0, "GameMask"}, {12, "GameMask"}, {13, "Game"}, {40, "Game"}};
    for (auto [level, scene] : cases) {
        Preferences::SetLevel(level);
        EXPECT_EQ(Static::SceneForCurrentLevel(), scene) << level;
    }
}

TEST(StaticTest, IsMaskLevelFollowsTheMaskScreenController) {
    testsupport::TestWorld tw;
    EXPECT_FALSE(Static::IsMaskLevel());
    auto& first = engine::GameObject::Create("mask ui").AddComponent<MaskUIManager>();
    EXPECT_TRUE(Static::IsMaskLevel());
    // The Ref turns false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<engine::GameObject> second = &engine::GameObject::Create("duplicate");
    second->AddComponent<MaskUIManager>();
    tw.Frames(1);
    EXPECT_FALSE(second);  // a second controller removes its own object
    engine::Destroy(first.gameObject());
    // Destruction is given a frame to take effect before the answer is checked again.
    tw.Frames(1);
    EXPECT_FALSE(Static::IsMaskLevel());
}

// The level number is passed on unchanged, so 12 gives Level12. Mega and flag levels differ by the
// stage prefix in the records, but their log lines read just "Level 3" or "Level 7".
TEST(StaticTest, ProgressionEventsGoToBothServicesAndTheLog) {
    struct Case {
        void (*send)(int);
        int level;
        int status;
        int type;
        const char* environment;
        const char* stage;
        const char* logLine;
    };
    const Case cases[] = {
        {Static::GA_LevelStartEvent, 12, 1, 0, "LevelStarted", "Level12", "StartEvent:Level 12"},
        {Static::GA_LevelCompleteEvent, 14, 2, 1, "LevelCompleted", "Level14", "CompleteEvent:Level 14"},
        {Static::GA_LevelStartEvent1, 3, 1, 0, "LevelStarted", "MegaLevel3", "StartEvent:Level 3"},
        {Static::GA_LevelCompleteEvent1, 3, 2, 1, "LevelCompleted", "MegaLevel3", "CompleteEvent:Level 3"},
        {Static::FlagLevelStartEvent, 7, 1, 0, "LevelStarted", "FlagLevel7", "StartEvent:Level 7"},
        {Static::FlagLevelCompleteEvent, 7, 2, 1, "LevelCompleted", "FlagLevel7", "CompleteEvent:Level 7"},
    };
    for (const Case& c : cases) {
        // New captures for each case keep earlier records and log lines out of the counts below.
        AnalyticsCapture capture;
        engine::LogCapture log;
        c.send(c.level);
        // Stops the test before the indexing below if a record is missing.
        ASSERT_EQ(capture.records().size(), 2u);
        // ordered_json compares keys in order, so the order of the fields is part of the check as
        // well as their values.
        EXPECT_EQ(capture.records()[0], (ordered_json{{"service", "progression"},
                                                      {"event", "progression"},
                                                      {"status", c.status},
                                                      {"tier1", "ColorPage"},
                                                      {"tier2", c.stage}}));
        EXPECT_EQ(capture.records()[1], (ordered_json{{"service", "statistics"},
                                                      {"event", "progression"},
                                                      {"type", c.type},
                                                      {"environment", c.environment},
                                                      {"stage", c.stage}}));
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.logLine});
    }
}

TEST(StaticTest, RewardedEventsCarryConfiguredUnitWithoutLoggingIt) {
    // Has to stay alive across both calls, which look up their unit and provider in these
    // settings.
    const gametest::SettingsScope settings(
        nlohmann::json{{"ads",
                        {{"mediation", {{"rewardedUnit", "unit-m"}, {"provider", "MedNet"}}},
                         {"fallback", {{"rewardedUnit", "unit-f"}, {"provider", "FbNet"}}}}}});
    AnalyticsCapture capture;
    engine::LogCapture log;
    Static::GA_RewardedEventMediation("");
    Static::GA_RewardedEventFallback("");
    ASSERT_EQ(capture.records().size(), 2u);
    EXPECT_EQ(capture.records()[0]["unit"], "unit-m");
    EXPECT_EQ(capture.records()[0]["provider"], "MedNet");
    EXPECT_EQ(capture.records()[0]["type"], 1);
    EXPECT_EQ(capture.records()[1]["unit"], "unit-f");
    // Both configured units start with "unit-", so this one search covers them.
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find("unit-"), std::string::npos) << line;
}

}  // namespace
