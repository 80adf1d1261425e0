/*
 * Exercises the flag mode end to end: the grid of flag buttons, the flag scene, and the saved
 * unlock and completion values that link them. A test either builds a selection directly or sets
 * the static flag index and loads scene 5, whose registered builder lays out a screen and a table
 * of level loads. Leaving a flag is observed through load counters on the other screens, and
 * reporting through captured analytics records. Static fields carry choices from one scene to the
 * next, so the fixture resets them before and after each test. Switches such as tableSize take
 * effect at the next scene load, so they are set before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetLoader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelProgressStore.h"
#include "game/modes/FlagLevelLoader.h"
#include "game/modes/FlagManager.h"
#include "game/modes/FlagSelection.h"
#include "game/services/AMAnalytics.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/Services.h"
#include "game/ui/ScreenFixture.h"
#include "support/TestWorld.h"

using namespace game;
using engine::GameObject;
using nlohmann::ordered_json;

namespace {

// Buttons, pictures and the default level table all share this size, so valid flag indices run
// from 0 to 15 and 16 is the first index outside them.
constexpr int kFlags = 16;

// Events of one kind, as "service event name" for design events and "service status stage" for
// progression events.
std::vector<std::string> Events(const AnalyticsCapture& capture) {
    // The result keeps the order of the records, so a test that compares the whole vector checks
    // order, count and content together. Records of other kinds are left out.
    std::vector<std::string> found;
    for (const ordered_json& record : capture.records()) {
        // The two receivers of progression events use different fields: the "progression" service
        // carries status and tier2, the others type and stage. One finished flag with index 4
        // therefore yields both "progression 2 FlagLevel5" and "statistics 1 FlagLevel5".
        const std::string service = record["service"];
        if (record["event"] == "design")
            found.push_back(service + " design " + record["name"].get<std::string>());
        else if (record["event"] == "progression" && service == "progression")
            found.push_back(service + " " + std::to_string(record["status"].get<int>()) + " " +
                            record["tier2"].get<std::string>());
        else if (record["event"] == "progression")
            found.push_back(service + " " + std::to_string(record["type"].get<int>()) + " " +
                            record["stage"].get<std::string>());
        else if (record["event"] == "RewardedAdPlacement")
            found.push_back(service + " " + record["params"].dump());
    }
    return found;
}

// The level screens and the flag scene, each counted as it loads; the adverts pay out at once.
struct FlagModeTest : ::testing::Test {
    FlagModeTest() {
        Static::keepFlagSelectionActive = false;
        Static::isComingFromFlagPopup = false;
        Static::flagLevelIndex = 0;
        // The fixture keeps its own shared pointer to the installed adverts, so tests can still
        // read how many were shown.
        Services::Install(adverts);
        engine::AssetLoader::Current().SetDeterministic(true);
        // Scenes are requested by these numbers. The level screens build nothing, so a visit to
        // one shows only in its counter; FlagGame is the scene with real content.
        tw.world.scenes().Register(0, "Loading", [] {});
        tw.world.scenes().Register(1, "GameMask", [this] { ++loads["GameMask"]; });
        tw.world.scenes().Register(2, "Game", [this] { ++loads["Game"]; });
        tw.world.scenes().Register(5, "FlagGame", [this] { BuildFlagScene(); });
        GameObject& services = GameObject::Create("Services");
        services.AddComponent<AdsManager>();
        services.AddComponent<AMAnalytics>();
        // Tests move between scenes, and a load would otherwise destroy this object along with the
        // scene it was made in.
        engine::DontDestroyOnLoad(services);
        // Whatever the services do as they start happens here, before a test opens its own capture
        // of events.
        tw.Frames(2);
    }
    ~FlagModeTest() override {
        // These statics outlive the fixture, so a value left behind would decide how the next
        // selection opens.
        Static::keepFlagSelectionActive = false;
        Static::isComingFromFlagPopup = false;
        Static::flagLevelIndex = 0;
        uitest::RestoreAdverts();
    }

    // A selection of every flag, each button with its image and lock cover; started on the next frame.
    FlagSelection& BuildSelection() {
        GameObject& root = GameObject::Create("Screen");
        auto& selection = root.AddComponent<FlagSelection>();
        selection.flagSelection = &GameObject::Create("Flag Selection", &root.transform());
        // The panel starts closed, so finding it active later proves that the component opened it.
        selection.flagSelection->SetActive(false);
        for (int i = 0; i < kFlags; ++i) {
            GameObject& button = GameObject::Create("Flag " + std::to_string(i + 1), &root.transform());
            // Creation order fixes the child indices: the image is child 0 and the lock cover
            // child 1. Child() callers and Locked() depend on that order.
            GameObject::Create("Flag Image", &button.transform()).AddComponent<engine::Image>();
            GameObject::Create("Lock Cover", &button.transform());
            selection.buttons.emplace_back(&button.AddComponent<engine::Button>());
            // Each flag gets its own outline and its own coloured sprite, so comparing pointers
            // reveals both a wrong index and a wrong state.
            selection.incompleteLvlSprites.push_back(uitest::TinySprite("outline " + std::to_string(i)));
            selection.completeLvlSprites.push_back(uitest::TinySprite("coloured " + std::to_string(i)));
        }
        return selection;
    }

    // Pass 0 for the flag's image object and 1 for its lock cover. The flag index is not checked
    // and must be below kFlags.
    static GameObject& Child(const FlagSelection& selection, int flag, int child) {
        return selection.buttons[static_cast<std::size_t>(flag)]->transform().GetChild(child)->gameObject();
    }

    // Lists the flags whose cover is switched on, in ascending order, so the result can be
    // compared directly with an expected vector.
    std::vector<int> Locked(const FlagSelection& selection) const {
        std::vector<int> locked;
        for (int i = 0; i < kFlags; ++i)
            if (Child(selection, i, 1).activeSelf())
                locked.push_back(i);
        return locked;
    }

    engine::Ref<GameObject> Panel(const char* name, bool active) {
        // The new object is parented to the flag screen, so screen must already be assigned when
        // this is called.
        GameObject& object = GameObject::Create(name, &screen->transform());
        object.SetActive(active);
        return &object;
    }

    // The flag scene as the scene builder lays it out, with a table of flags that loads as given.
    void BuildFlagScene() {
        // Runs on every load of scene 5, including a restart, so each visit gets a new screen and
        // a new table.
        ++loads["FlagGame"];
        // Assigned before anything else because each Panel() call below hangs its object under
        // this screen.
        screen = &GameObject::Create("FlagManager").AddComponent<FlagManager>();
        screen->uiPanel = Panel("UI", false);
        screen->completePanel = Panel("Complete", false);
        screen->particles = Panel("Particles", false);
        screen->tickBtn = Panel("Tick", false);
        screen->levelNumberText = &Panel("Caption", true)->AddComponent<engine::Text>();
        screen->levelImage = &Panel("Picture", true)->AddComponent<engine::Image>();
        screen->bgPanel = &Panel("Background", true)->AddComponent<engine::Image>();
        screen->bgCompleteSprite = uitest::TinySprite("festive");
        screen->levelSprites = sprites;
        auto& loader = GameObject::Create("FlagLevelLoader").AddComponent<FlagLevelLoader>();
        // The table can be shorter than the list of pictures, which lets a test ask for a flag
        // that has a picture but no level.
        for (int i = 0; i < tableSize; ++i) {
            const std::string name = "Flag " + std::to_string(i);
            // This switch is read while the table is being filled, so it must be set before the
            // scene loads. withStrokeController is read later, when the level object itself is
            // made.
            if (failingLoad)
                loader.levels.emplace_back(
                    name, [] { return engine::AssetLoad<engine::Template>::Failed("broken"); });
            else
                loader.levels.emplace_back(name, [this, name] {
                    // The load succeeds with a template, and the template creates the level only
                    // when it is given a parent. The name is captured by value because the loop's
                    // variable is gone by then.
                    return engine::AssetLoad<engine::Template>::Made(std::make_shared<const engine::Template>(
                        name, [this, name](engine::Transform* parent) -> GameObject& {
                            GameObject& level = GameObject::Create(name, parent);
                            if (withStrokeController)
                                level.AddComponent<LevelManager>();
                            return level;
                        }));
                });
        }
        screen->levelLoader = &loader;
    }

    void PlayFlag(int index) {
        // The index has to be in place before the load, since the new scene learns from it which
        // flag to show.
        Static::flagLevelIndex = index;
        tw.world.scenes().RequestLoad(5);
        // Performs the requested load here instead of waiting for a frame. The three frames that
        // follow let the components start and the level's asynchronous load complete.
        tw.world.LoadPendingScene();
        tw.Frames(3);
    }

    // Declared first, so the world exists before the members below are initialised and is
    // destroyed after them.
    testsupport::TestWorld tw;
    std::shared_ptr<uitest::InstantAdverts> adverts = std::make_shared<uitest::InstantAdverts>();
    // Looking up a scene that was never loaded inserts a zero, so tests can compare a counter
    // without checking that it exists.
    std::map<std::string, int> loads;
    // Replaced on every build of the flag scene; after a restart it refers to the new screen, not
    // the one that asked for the restart.
    engine::Ref<FlagManager> screen;
    std::vector<engine::SpritePtr> sprites = uitest::SkinSprites(kFlags);
    // Number of levels the next flag scene offers; it is independent of the number of pictures.
    int tableSize = kFlags;
    bool failingLoad = false;
    // Levels carry a stroke controller (with nothing to draw), which keeps the flag's progress.
    bool withStrokeController = false;
};

// The indices count from zero, so the open list means flags 1, 2, 3, 5, 7 and 10. The ten others,
// 3, 5, 7, 8 and 10 to 15 by index, must be covered, and no flag may show its finished picture
// yet.
TEST_F(FlagModeTest, AFreshInstallOpensTheSixStartingFlagsAndLocksTheRest) {
    FlagSelection& selection = BuildSelection();
    tw.Frames(1);
    const std::vector<int> open = {0, 1, 2, 4, 6, 9};
    std::vector<int> locked;
    for (int i = 0; i < kFlags; ++i) {
        const bool starts = std::find(open.begin(), open.end(), i) != open.end();
        EXPECT_EQ(Preferences::GetFlagLevelUnlock(i), starts ? 1 : 0) << i;
        EXPECT_EQ(Child(selection, i, 0).GetComponent<engine::Image>()->sprite(),
                  selection.incompleteLvlSprites[static_cast<std::size_t>(i)]);
        if (!starts)
            locked.push_back(i);
    }
    EXPECT_EQ(Locked(selection), locked);
    EXPECT_FALSE(selection.flagSelection->activeSelf());
}

TEST_F(FlagModeTest, CompletedFlagsShowTheirFinishedPictureAndUnlockedOnesStayOpen) {
    // The values are stored before the selection is built because its first frame reads them. Flag
    // 5 is not one of the six starting flags, so its missing cover can only come from the stored
    // unlock.
    Preferences::SetFlagLevelUnlock(5);
    Preferences::SetFlagLevelComplete(5);
    Preferences::SetFlagLevelComplete(1);
    FlagSelection& selection = BuildSelection();
    tw.Frames(1);
    for (int i : {1, 5})
        EXPECT_EQ(Child(selection, i, 0).GetComponent<engine::Image>()->sprite(),
                  selection.completeLvlSprites[static_cast<std::size_t>(i)]);
    // Flag 3 has no stored value and serves as the control: it must still show the outline.
    EXPECT_EQ(Child(selection, 3, 0).GetComponent<engine::Image>()->sprite(),
              selection.incompleteLvlSprites[3]);
    EXPECT_FALSE(Child(selection, 5, 1).activeSelf());
}

TEST_F(FlagModeTest, TheSelectionReopensAfterAFlagUnlessTheInvitationLedThere) {
    struct Case {
        bool keep;
        bool fromInvitation;
        bool open;
    };
    // Keeping alone reopens the panel, an invitation cancels that, and with neither the panel
    // stays closed. In each case both statics must be cleared by the first frame, so one return
    // cannot affect the next.
    for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        Static::keepFlagSelectionActive = c.keep;
        Static::isComingFromFlagPopup = c.fromInvitation;
        FlagSelection& selection = BuildSelection();
        // Opened after the build but before the first frame, so it catches anything the selection
        // reports as it starts.
        AnalyticsCapture capture;
        tw.Frames(1);
        EXPECT_EQ(selection.flagSelection->activeSelf(), c.open) << c.keep << c.fromInvitation;
        EXPECT_FALSE(Static::keepFlagSelectionActive);
        EXPECT_FALSE(Static::isComingFromFlagPopup);
        EXPECT_TRUE(Events(capture).empty()) << "reopening is not an opening by the player";
        // The old selection is removed, and a frame passes, before the next case builds its own.
        engine::Destroy(selection.gameObject());
        tw.Frames(1);
    }
}

TEST_F(FlagModeTest, OpeningReportsItAndAFlagIsChosenThroughItsIndex) {
    FlagSelection& selection = BuildSelection();
    tw.Frames(1);
    AnalyticsCapture capture;
    // An opening by the player sends exactly one design event, unlike the automatic reopening,
    // which sends none.
    selection.FlagSelectionOpened();
    EXPECT_TRUE(selection.flagSelection->activeSelf());
    EXPECT_EQ(Events(capture), std::vector<std::string>{"progression design FlagSection_Open"});
    selection.SetIsComingFlagPopup();
    EXPECT_TRUE(Static::isComingFromFlagPopup);
    // The lock cover is what keeps a player off a locked flag; the choice itself does not look.
    selection.LoadFlagLevel(7);
    // The choice only requests the scene; the load itself takes place during this frame.
    tw.Frames(1);
    EXPECT_EQ(Static::flagLevelIndex, 7);
    EXPECT_EQ(loads["FlagGame"], 1);
}

TEST_F(FlagModeTest, AWatchedAdvertUnlocksALockedFlagAndReportsIt) {
    FlagSelection& selection = BuildSelection();
    tw.Frames(1);
    AnalyticsCapture capture;
    // The adverts pay out inside this call, so the unlock, the hidden cover and the report can be
    // checked without stepping a frame. Flag 5 keeps its cover, which shows that only the offered
    // flag changes.
    selection.OfferFlagUnlock(3);
    EXPECT_EQ(adverts->shows, 1);
    EXPECT_EQ(Preferences::GetFlagLevelUnlock(3), 1);
    EXPECT_FALSE(Child(selection, 3, 1).activeSelf());
    EXPECT_TRUE(Child(selection, 5, 1).activeSelf());
    EXPECT_EQ(Events(capture), std::vector<std::string>{"placement {\"FlagSelection\":\"\"}"});

    // With adverts stopped, the offer neither shows one nor gives the flag away: the count stays
    // at 1 and flag 5 remains locked.
    Preferences::SetAdsStop(1);
    selection.OfferFlagUnlock(5);
    EXPECT_EQ(adverts->shows, 1) << "no offers on a device that stops adverts";
    EXPECT_EQ(Preferences::GetFlagLevelUnlock(5), 0);
}

TEST_F(FlagModeTest, TheLoadedFlagIsShownAndStartedOnlyWhileNotYetCompleted) {
    // The uncompleted round must come first, because the stored completion lasts for the rest of
    // the test. The capture and the log are new in each round, so their counts start from zero.
    for (bool completed : {false, true}) {
        if (completed)
            Preferences::SetFlagLevelComplete(2);
        AnalyticsCapture capture;
        engine::LogCapture log;
        PlayFlag(2);
        ASSERT_TRUE(screen);
        // The screen takes its level count from the table, here kFlags entries.
        EXPECT_EQ(screen->levelCount, kFlags);
        ASSERT_TRUE(screen->levelLoader->level);
        EXPECT_EQ(screen->levelLoader->level->name(), "Flag 2");
        // Indices count from zero but captions and reports from one, so index 2 reads 3 here and
        // FlagLevel3 in the events.
        EXPECT_EQ(screen->levelNumberText->text(), "关卡 3");
        EXPECT_EQ(screen->levelImage->sprite(), sprites[2]);
        EXPECT_TRUE(screen->uiPanel->activeSelf());
        const std::vector<std::string> started = {"progression 1 FlagLevel3", "statistics 0 FlagLevel3"};
        EXPECT_EQ(Events(capture), completed ? std::vector<std::string>{} : started);
        for (const char* line : {"Async Load called", "async operation handle completed",
                                 "async operation handle status succeeded"})
            EXPECT_EQ(log.Count(line), 1) << line;
    }
}

TEST_F(FlagModeTest, AFailedLoadLeavesTheSceneWithoutALevelOrControls) {
    failingLoad = true;
    engine::LogCapture log;
    PlayFlag(1);
    // The load reports failure, so no level object may exist and the controls stay hidden.
    EXPECT_FALSE(screen->levelLoader->level);
    EXPECT_FALSE(screen->uiPanel->activeSelf());
    for (const char* line : {"async operation handle status failed", "Failed To Load"})
        EXPECT_EQ(log.Count(line), 1) << line;
    // A flag beyond the table is no flag either; the picture stays as it was.
    failingLoad = false;
    // Index 9 lies past a table of three, though the list of pictures still has an entry for it.
    // The empty image shows that no picture is set when the table has no such flag.
    tableSize = 3;
    PlayFlag(9);
    EXPECT_FALSE(screen->levelLoader->level);
    EXPECT_EQ(screen->levelImage->sprite(), nullptr);
}

TEST_F(FlagModeTest, CompletionShowsTheFinishedScreenOverTheFestiveBackground) {
    PlayFlag(0);
    // Called directly, so the finished screen is tested without drawing anything.
    screen->LevelComplete();
    EXPECT_TRUE(screen->completePanel->activeSelf());
    EXPECT_FALSE(screen->uiPanel->activeSelf());
    EXPECT_TRUE(screen->particles->activeSelf());
    EXPECT_EQ(screen->bgPanel->sprite(), screen->bgCompleteSprite);
    // kFlags is one past the last picture, so the image set for flag 0 must remain.
    screen->SetLevelImage(kFlags);
    EXPECT_EQ(screen->levelImage->sprite(), sprites[0]) << "an index outside the pictures keeps the image";
}

TEST_F(FlagModeTest, NextCompletesTheFlagOnceAndReturnsToTheSelectionOfTheStoredLevelsScreen) {
    // Level and level number get different values so that a mix-up of the two would show. Both
    // must be unchanged at the end, since flags stand apart from the main sequence.
    Preferences::SetLevel(13);
    Preferences::SetLevelNumber(20);
    for (int round = 0; round < 2; ++round) {
        PlayFlag(4);
        // Opened after the flag has loaded, so the start events of the first round are not in it.
        // The second round replays a flag already completed and must report nothing, yet still
        // return to the selection.
        AnalyticsCapture capture;
        screen->NextLevel();
        tw.Frames(1);
        const std::vector<std::string> completed = {"progression 2 FlagLevel5", "statistics 1 FlagLevel5"};
        EXPECT_EQ(Events(capture), round == 0 ? completed : std::vector<std::string>{}) << round;
        EXPECT_EQ(Preferences::GetFlagLevelComplete(4), 1);
        EXPECT_TRUE(Static::keepFlagSelectionActive);
        EXPECT_EQ(loads["Game"], round + 1);
    }
    EXPECT_EQ(Preferences::Level(), 13);
    EXPECT_EQ(Preferences::LevelNumber(), 20);
}

TEST_F(FlagModeTest, BackLeavesTheFlagUnfinishedAndRestartReplaysIt) {
    // Level 5 leads back to the GameMask screen, whereas the stored levels 13 and 20 in the
    // neighbouring tests lead to Game.
    Preferences::SetLevel(5);
    PlayFlag(1);
    screen->RestartScene();
    tw.Frames(1);
    // One load comes from PlayFlag and one from the restart.
    EXPECT_EQ(loads["FlagGame"], 2);
    // The restart has rebuilt the scene, so this call goes to the new screen.
    screen->BackPressed();
    tw.Frames(1);
    EXPECT_EQ(loads["GameMask"], 1) << "the stored level picks the screen";
    EXPECT_TRUE(Static::keepFlagSelectionActive);
    EXPECT_EQ(Preferences::GetFlagLevelComplete(1), 0);
}

TEST_F(FlagModeTest, APaidSkipFinishesTheFlagWithoutMovingTheLevelSequence) {
    Preferences::SetLevel(20);
    Preferences::SetLevelNumber(30);
    PlayFlag(6);
    AnalyticsCapture capture;
    screen->SkipLevel();
    tw.Frames(1);
    EXPECT_EQ(adverts->shows, 1);
    // The order matters in this comparison: the two completion reports come first and the advert's
    // placement follows. Index 6 is reported as FlagLevel7.
    EXPECT_EQ(Events(capture),
              (std::vector<std::string>{"progression 2 FlagLevel7", "statistics 1 FlagLevel7",
                                        "placement {\"SkipLevel\":\"FlagLevel7\"}"}));
    EXPECT_EQ(Preferences::GetFlagLevelComplete(6), 1);
    EXPECT_EQ(Preferences::Level(), 20);
    EXPECT_EQ(Preferences::LevelNumber(), 30);
    EXPECT_EQ(loads["Game"], 1);
    EXPECT_TRUE(Static::keepFlagSelectionActive);
}

// Each flag keeps its own progress; leaving one for good forgets only that flag's.
TEST_F(FlagModeTest, NextRestartAndAGrantedSkipForgetOnlyTheirFlagsKeptProgress) {
    withStrokeController = true;
    // Pointers to member functions let one body check all three ways of leaving. The first round
    // completes flag 4 for good, so the other two run on a flag already completed.
    for (void (FlagManager::*leave)() :
         {&FlagManager::NextLevel, &FlagManager::RestartScene, &FlagManager::SkipLevel}) {
        // Saved anew in each round because the previous one removed flag 4's entry. An empty
        // record is enough, as only its presence is checked, and flag 5's entry is the control.
        LevelProgressStore::Save(LevelSlot::Flag(4), LevelProgress{});
        LevelProgressStore::Save(LevelSlot::Flag(5), LevelProgress{});
        PlayFlag(4);
        ASSERT_TRUE(screen->levelManager);
        ASSERT_TRUE(screen->levelManager->progressSlot);
        EXPECT_EQ(screen->levelManager->progressSlot->label, "FlagLevel5");
        (screen.get()->*leave)();
        // Checked before a frame runs, so the progress must be gone as soon as the call returns
        // and not only after the next scene loads.
        EXPECT_FALSE(LevelProgressStore::Load(LevelSlot::Flag(4)));
        EXPECT_TRUE(LevelProgressStore::Load(LevelSlot::Flag(5)));
        tw.Frames(1);
    }
}

}  // namespace
