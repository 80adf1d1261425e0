/*
 * Drives the controller of the mask-level screen through whole scene loads and checks what it
 * leaves behind: panels, stored preferences, logged events and the number of scene loads. Where a
 * test needs stored values it writes them before Load, then runs frames or seconds of simulated
 * time and calls the controller's methods. Stored levels count from zero, so level 4 is the fifth.
 * Preferences and the RemoteConfigManager switches live outside the scene and outlast a restart.
 */
#include <gtest/gtest.h>

#include "MaskFixture.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "game/core/Preferences.h"
#include "game/services/AMAnalytics.h"
#include "game/services/AnalyticsLog.h"
#include "game/ui/ScreenFixture.h"

using namespace game;
using engine::GameObject;
using masktest::MaskScene;

namespace {

// Stands in for the mode-selection component beside the screen controller.
struct OfferCounter : engine::Behaviour {
    OfferCounter() { RegisterMethod("InitMega", &OfferCounter::InitMega); }
    void InitMega() { ++offers; }
    int offers = 0;
};

TEST(MaskUIManagerTest, TheFlagInvitationOpensOnceAtTheFifthLevelWhenTheSwitchAllows) {
    struct Case {
        int level;
        bool service;
        bool flagSwitch;
        int seenBefore;
        bool shown;
    };
    const Case cases[] = {
        {4, true, true, 0, true},   {3, true, true, 0, false},  {5, true, true, 0, false},
        {4, false, true, 0, false}, {4, true, false, 0, false}, {4, true, true, 1, false},
    };
    // The first row shows the invitation. Each of the others breaks one condition: level 3 or 5
    // instead of 4, no remote order, the switch off, or a stored 1.
    for (const Case& c : cases) {
        MaskScene scene;
        if (c.service)
            scene.RemoteOrder({});
        RemoteConfigManager::useFlagPopup = c.flagSwitch;
        Preferences::SetLevel(c.level);
        Preferences::SetFlagPopup(c.seenBefore);
        scene.Load();
        scene.tw.Frames(1);
        EXPECT_EQ(scene.ui->flagPopup->activeSelf(), c.shown)
            << c.level << c.service << c.flagSwitch << c.seenBefore;
        // Opening by itself at load already stores 1, unlike a direct FlagPopup(true), which
        // leaves the stored value at 0.
        EXPECT_EQ(Preferences::FlagPopup(), c.shown ? 1 : c.seenBefore);
        EXPECT_EQ(scene.ui->IsFlagPopup(), Preferences::FlagPopup() == 0);
        if (!c.shown)
            continue;
        scene.ui->FlagPopup(false);
        EXPECT_FALSE(scene.ui->flagPopup->activeSelf());
        scene.ui->RestartScene();
        scene.tw.Frames(2);
        EXPECT_FALSE(scene.ui->flagPopup->activeSelf()) << "at most once per installation";
    }
}

TEST(MaskUIManagerTest, ClosingTheInvitationRecordsItAsSeen) {
    MaskScene scene;
    scene.Load();
    EXPECT_TRUE(scene.ui->IsFlagPopup());
    scene.ui->FlagPopup(true);
    EXPECT_TRUE(scene.ui->flagPopup->activeSelf());
    EXPECT_TRUE(scene.ui->IsFlagPopup()) << "showing it is not seeing it";
    scene.ui->FlagPopup(false);
    EXPECT_FALSE(scene.ui->IsFlagPopup());
    EXPECT_EQ(Preferences::FlagPopup(), 1);
}

TEST(MaskUIManagerTest, NextAdvancesTheStoredLevelAndLoadsTheSceneItBelongsTo) {
    struct Case {
        int level;
        int tableSize;
        int storedAfter;
        bool completeEvent;
        int maskLoads;
        int gameLoads;
    };
    const Case cases[] = {
        {12, 13, 13, true, 1, 1},  // the last mask level hands over to the main mode
        {3, 13, 4, true, 2, 0},
        {5, 5, 5, false, 2, 0},  // at the end of the table only the number moves
    };
    for (const Case& c : cases) {
        MaskScene scene({}, c.tableSize);
        Preferences::SetLevel(c.level);
        Preferences::SetLevelNumber(9);
        scene.Load();
        scene.tw.Frames(1);
        engine::LogCapture log;
        scene.ui->NextLevel();
        scene.tw.Frames(1);
        EXPECT_EQ(Preferences::Level(), c.storedAfter) << c.level;
        // The level number rises from 9 to 10 in all three rows, even where the stored level stays
        // at 5 of 5.
        EXPECT_EQ(Preferences::LevelNumber(), 10);
        // The event names the level just played, counted from one: stored 12 gives "Level 13".
        EXPECT_EQ(log.Count("CompleteEvent:Level " + std::to_string(c.level + 1)), c.completeEvent ? 1 : 0);
        // Load itself accounts for one mask load. A further mask level makes it two, while leaving
        // for the main mode keeps it at one.
        EXPECT_EQ(scene.maskLoads, c.maskLoads) << c.level;
        EXPECT_EQ(scene.gameLoads, c.gameLoads) << c.level;
    }
}

TEST(MaskUIManagerTest, TheLoadingSwitchHoldsTheNextSceneForTwoSeconds) {
    MaskScene scene;
    scene.RemoteOrder({});
    Preferences::SetLevel(12);
    scene.Load();
    RemoteConfigManager::useLoadingOnNext = true;
    scene.ui->NextLevel();
    scene.tw.Frames(1);
    EXPECT_TRUE(scene.ui->loadingPanel->activeSelf());
    // One frame plus 1.9 s stays just short of the two seconds, and the 0.2 s below passes them.
    scene.tw.Seconds(1.9f);
    EXPECT_EQ(scene.gameLoads, 0);
    scene.tw.Seconds(0.2f);
    EXPECT_EQ(scene.gameLoads, 1);
    // The switch is not part of the scene and would otherwise carry over to a test that runs later
    // in the same process.
    RemoteConfigManager::useLoadingOnNext = false;
}

// The placement carries the level the skip leads to, as the skip handler stores it.
TEST(MaskUIManagerTest, AGrantedSkipAdvancesReportsAndLoadsAtOnce) {
    struct Case {
        int level;
        const char* reported;
        int maskLoads;  // after the skip
        int gameLoads;
    };
    for (Case c : {Case{5, "6", 2, 0}, Case{12, "13", 1, 1}}) {
        uitest::InstantAdvertsScope adverts;
        MaskScene scene;
        GameObject::Create("AdsManager").AddComponent<AdsManager>();
        GameObject::Create("AMAnalytics").AddComponent<AMAnalytics>();
        Preferences::SetLevel(c.level);
        scene.Load();
        scene.tw.Frames(2);
        AnalyticsCapture capture;
        scene.ui->SkipLevel();
        scene.tw.Frames(1);
        EXPECT_EQ(Preferences::Level(), c.level + 1);
        EXPECT_EQ(scene.maskLoads, c.maskLoads) << c.level;
        EXPECT_EQ(scene.gameLoads, c.gameLoads) << c.level;
        std::vector<std::string> reported;
        for (const auto& record : capture.Of("placement")) {
            // Placement records can carry other events and parameters, so they are narrowed to the
            // skip. Comparing the whole list below then also fails on a second report.
            if (record["event"] == "RewardedAdPlacement" && record["params"].contains("SkipLevel"))
                reported.push_back(record["params"]["SkipLevel"]);
        }
        EXPECT_EQ(reported, std::vector<std::string>{c.reported});
    }
}

TEST(MaskUIManagerTest, TheModeOfferComesOnceOnTheFourthLevelAndIsReArmedAfter) {
    MaskScene scene;
    scene.RemoteOrder({});
    Preferences::SetLevel(3);
    scene.Load();
    auto& offer = scene.ui->gameObject().AddComponent<OfferCounter>();
    scene.tw.Seconds(1.1f);
    EXPECT_EQ(offer.offers, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Ispressed"), 1);
    scene.ui->RestartScene();
    scene.tw.Frames(1);
    // A new counter starts from zero, so it measures the restarted scene alone.
    auto& again = scene.ui->gameObject().AddComponent<OfferCounter>();
    scene.tw.Seconds(1.1f);
    EXPECT_EQ(again.offers, 0) << "a restart does not repeat the offer";
    // Stored level 4 lies past the offer, and loading it puts the flag back to 0, ready for
    // another one.
    Preferences::SetLevel(4);
    scene.ui->RestartScene();
    scene.tw.Seconds(1.2f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Ispressed"), 0);
}

TEST(MaskUIManagerTest, CompletionAsksForARatingOnEveryThirdLevel) {
    // Stored 2 and 5 are the third and sixth level and ask, while 3 is the fourth and does not.
    for (auto [level, asked] : {std::pair{2, true}, std::pair{3, false}, std::pair{5, true}}) {
        MaskScene scene;
        Preferences::SetLevel(level);
        scene.Load();
        auto& promptRoot = GameObject::Create("Rate Us");
        auto& prompt = promptRoot.AddComponent<RateUsPanel>();
        // The component sits on an active parent and the panel is its child, so the prompt can be
        // hidden at first while the component stays active.
        prompt.rateusPanel = &GameObject::Create("Prompt", &promptRoot.transform());
        prompt.rateusPanel->SetActive(false);
        scene.ui->rateUsPanel = &prompt;
        scene.ui->LevelComplete();
        EXPECT_TRUE(scene.ui->completePanel->activeSelf());
        EXPECT_FALSE(scene.ui->uiPanel->activeSelf());
        // The prompt is delayed: still hidden 0.15 s after completion, and up by 0.25 s.
        scene.tw.Seconds(0.15f);
        EXPECT_FALSE(prompt.rateusPanel->activeSelf());
        scene.tw.Seconds(0.1f);
        EXPECT_EQ(prompt.rateusPanel->activeSelf(), asked) << level;
    }
}

TEST(MaskUIManagerTest, LevelPicturesOutsideTheTableLeaveTheImage) {
    MaskScene scene;
    scene.Load();
    const engine::SpritePtr shown = scene.ui->levelImage->sprite();
    for (int index : {-1, 13, 100}) {
        scene.ui->SetLevelImage(index);
        EXPECT_EQ(scene.ui->levelImage->sprite(), shown) << index;
    }
    scene.ui->SetLevelImage(7);
    EXPECT_EQ(scene.ui->levelImage->sprite(), scene.pictures[7]);
    EXPECT_EQ(engine::Application::targetFrameRate(), 1000);
}

}  // namespace
