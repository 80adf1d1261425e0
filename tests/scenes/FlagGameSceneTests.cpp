/*
 * Plays the flag mode through its real scenes by pressing buttons found by name and letting each
 * scene change finish. One test goes from the level screen through the selection to a finished
 * flag and a replay, the other enters by the invitation and leaves with Back. Static flags carry
 * the state of the selection from one scene to the next, while preferences hold what is finished.
 * Captured analytics show which steps are reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneSearch.h"
#include "engine/Application.h"
#include "engine/AssetLoader.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/level/FlagScreen.h"
#include "game/level/LevelManager.h"
#include "game/modes/FlagManager.h"
#include "game/modes/FlagSelection.h"
#include "game/modes/MaskUIManager.h"
#include "game/services/AnalyticsLog.h"
#include "scenes/SceneRegistry.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Transform;

namespace {

using scenetest::FindNamed;

// The real level screens and flag scene, built from the shipped assets.
struct FlagScenesTest : ::testing::Test {
    // The asset path is set before the scenes are registered and loaded, because they are built
    // from those files. The two static flags outlive a scene and a test, so they are cleared here
    // and again in the destructor; a leftover value could open or close the selection in the next
    // test.
    FlagScenesTest() {
        engine::Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
        engine::AssetLoader::Current().SetDeterministic(true);
        game::Static::keepFlagSelectionActive = false;
        game::Static::isComingFromFlagPopup = false;
        scenes::RegisterScenes(tw.world.scenes());
    }
    ~FlagScenesTest() override {
        game::Static::keepFlagSelectionActive = false;
        game::Static::isComingFromFlagPopup = false;
    }

    void Load(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        Settle();
    }
    // Carries out a scene change that a load or a button press has asked for, then runs three
    // frames so the new objects can start. Press calls it after presses that change no scene too,
    // so it also has to work with nothing pending.
    void Settle() {
        tw.world.LoadPendingScene();
        tw.Frames(3);
    }

    // Presses the active button of that name, as a tap on it would.
    void Press(const std::string& name) {
        for (GameObject* root : tw.world.RootObjects()) {
            Transform* found = FindNamed(root->transform(), name);
            // An inactive match is skipped and the search goes on with the next root, because a
            // player could not tap it.
            if (!found || !found->gameObject().activeInHierarchy())
                continue;
            auto* button = found->gameObject().GetComponent<engine::Button>();
            ASSERT_NE(button, nullptr) << name;
            button->onClick.Invoke();
            Settle();
            // Settle may have replaced the scene, which leaves the list of roots out of date, so
            // the loop must not go on after a press.
            return;
        }
        FAIL() << "no active " << name;
    }

    // Looks the selection up on each call, since a scene load replaces it. A reference taken
    // before a load must not be used after it.
    static game::FlagSelection& Selection() {
        auto* selection = engine::FindObjectOfType<game::FlagSelection>();
        EXPECT_NE(selection, nullptr);
        return *selection;
    }

    // Reduces the captured records to short strings in the order they were sent. A design event
    // gives its name. A progression event gives its status and second tier, such as "1
    // FlagLevel1", and is left out unless that tier starts with "Flag", so ordinary levels do not
    // appear.
    static std::vector<std::string> FlagEvents(const game::AnalyticsCapture& capture) {
        std::vector<std::string> found;
        for (const auto& record : capture.Of("progression")) {
            if (record["event"] == "design")
                found.push_back(record["name"]);
            else if (record["event"] == "progression" &&
                     record["tier2"].get<std::string>().starts_with("Flag"))
                found.push_back(std::to_string(record["status"].get<int>()) + " " +
                                record["tier2"].get<std::string>());
        }
        return found;
    }

    testsupport::TestWorld tw;
};

TEST_F(FlagScenesTest, AFlagIsChosenDrawnFinishedAndReplayedWithoutNewEvents) {
    game::Preferences::SetLevel(13);
    Load("Game");
    game::FlagSelection& selection = Selection();
    ASSERT_EQ(selection.buttons.size(), 16u);
    std::vector<int> locked;
    // Child 1 of a flag button is its lock. At level 13 the expected list leaves flags 0, 1, 2, 4,
    // 6 and 9 open.
    for (int i = 0; i < 16; ++i)
        if (selection.buttons[static_cast<std::size_t>(i)]
                ->transform()
                .GetChild(1)
                ->gameObject()
                .activeSelf())
            locked.push_back(i);
    EXPECT_EQ(locked, (std::vector<int>{3, 5, 7, 8, 10, 11, 12, 13, 14, 15}));

    // Capturing starts before the selection is opened, so that its opening is the first event in
    // the list compared below.
    game::AnalyticsCapture capture;
    Press("Flags");
    EXPECT_TRUE(Selection().flagSelection->activeSelf());
    Press("Flag 1");
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "FlagGame");
    auto& level = game::LevelManager::instance;
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->isFlagGame);
    ASSERT_TRUE(game::FlagManager::inst);
    EXPECT_EQ(game::FlagScreen::current.get(), game::FlagManager::inst.get());
    EXPECT_EQ(game::FlagManager::inst->levelManager.get(), level.get());
    EXPECT_EQ(game::FlagManager::inst->levelCount, 16);
    EXPECT_EQ(game::FlagManager::inst->levelNumberText->text(), "关卡 1");
    EXPECT_TRUE(game::FlagManager::inst->uiPanel->activeSelf());

    // The stroke controller's completion goes to the flag screen, with the flag camera.
    level->LevelComplete();
    // The completion panel is checked only after some time has passed, as completing a level does
    // not have to show it within the call.
    tw.Seconds(0.2f);
    EXPECT_TRUE(game::FlagManager::inst->completePanel->activeSelf());
    EXPECT_FALSE(game::FlagManager::inst->uiPanel->activeSelf());
    EXPECT_NEAR(engine::Camera::main()->transform().position().y, -0.98f, 1e-3f);
    Press("Next");
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "Game");
    EXPECT_TRUE(Selection().flagSelection->activeSelf()) << "the selection comes back after a flag";
    EXPECT_EQ(
        Selection().buttons[0]->transform().GetChild(0)->gameObject().GetComponent<engine::Image>()->sprite(),
        Selection().completeLvlSprites[0]);
    // Status 1 is sent when the flag starts and 2 when it is completed. The list has a single
    // opening event, so the selection coming back after the flag must not report another.
    EXPECT_EQ(FlagEvents(capture),
              (std::vector<std::string>{"FlagSection_Open", "1 FlagLevel1", "2 FlagLevel1"}));

    // The selection is already open here, so not even an opening event is due. The flag was stored
    // as complete in the first round, which is what silences its start and completion.
    game::AnalyticsCapture replay;
    Press("Flag 1");
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "FlagGame");
    game::LevelManager::instance->LevelComplete();
    tw.Seconds(0.2f);
    Press("Next");
    EXPECT_TRUE(FlagEvents(replay).empty()) << "a completed flag starts and completes without events";
    EXPECT_EQ(game::Preferences::Level(), 13);
}

TEST_F(FlagScenesTest, TheInvitationLeadsToTheSelectionWhichThenStaysClosedAfterTheFlag) {
    game::Preferences::SetLevel(4);
    Load("GameMask");
    game::MaskUIManager::instance->FlagPopup(true);
    game::AnalyticsCapture capture;
    Press("OK");
    // OK does four things without leaving the scene: it closes the invitation, stores that it was
    // answered, opens the selection and sets the static flag that keeps the selection closed after
    // the flag.
    EXPECT_FALSE(game::MaskUIManager::instance->flagPopup->activeSelf());
    EXPECT_EQ(game::Preferences::FlagPopup(), 1);
    EXPECT_TRUE(Selection().flagSelection->activeSelf());
    EXPECT_TRUE(game::Static::isComingFromFlagPopup);
    EXPECT_EQ(FlagEvents(capture), std::vector<std::string>{"FlagSection_Open"});
    Press("Flag 3");
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "FlagGame");
    Press("Back");
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "GameMask");
    EXPECT_FALSE(Selection().flagSelection->activeSelf());
    // Buttons are named from 1 and stored from 0, so "Flag 3" is entry 2. Leaving with Back must
    // not mark it complete.
    EXPECT_EQ(game::Preferences::GetFlagLevelComplete(2), 0);
}

}  // namespace
