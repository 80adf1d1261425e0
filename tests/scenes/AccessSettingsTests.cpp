/*
 * Drives the built game screen, mostly through its own buttons, to check the language, colour mark
 * and reduced motion settings: what they change on screen at once, and what a second run reads
 * back from the preference file. A run object opens the file, loads the screen and steps frames;
 * destroying it closes the file, which is how a restart is played out. The fixture owns the file's
 * path and removes the file before and after each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "SceneSearch.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "game/core/Accessibility.h"
#include "game/core/RunState.h"
#include "game/ui/SettingsManager.h"
#include "game/ui/TweenScale.h"
#include "game/ui/UIManager.h"
#include "scenes/GameScreen.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Transform;
using game::Accessibility;
using game::Language;

namespace {

using scenetest::FindNamed;

// The "Game" screen over a preference file, so a run can end and a new one read what it stored.
struct GameScreenRun {
    // The order matters: preferences are opened before the screen is built, so that it can start
    // from the stored values. RequestLoad names the scene, LoadPendingScene loads it, and one
    // frame then runs before a test looks at it.
    explicit GameScreenRun(const std::filesystem::path& store) {
        game::RunState::Reset();
        // The screen's tables are read once per process, so they must come from the shipped assets.
        engine::Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
        EXPECT_TRUE(engine::PlayerPrefs::Open(store.string()));
        tw.world.scenes().Register(2, "Game", [this] { ui = &scenes::BuildGameScreen(); });
        tw.world.scenes().RequestLoad(2);
        tw.world.LoadPendingScene();
        tw.Frames(1);
    }
    ~GameScreenRun() { engine::PlayerPrefs::Close(); }

    // Searches root by root and returns the first match. On a miss it records a failure and
    // returns the first root, so there is still an object to refer to.
    Transform& Find(const std::string& name) const {
        for (GameObject* root : tw.world.RootObjects())
            if (Transform* found = FindNamed(root->transform(), name))
                return *found;
        ADD_FAILURE() << "no " << name;
        return tw.world.RootObjects().front()->transform();
    }
    // Calls the click handlers directly, without pointer input, and then runs a frame so that
    // their effects can show.
    void Press(const std::string& name) {
        Find(name).gameObject().GetComponent<engine::Button>()->onClick.Invoke();
        tw.Frames(1);
    }
    std::string TextOf(const std::string& name) const {
        return Find(name).gameObject().GetComponent<engine::Text>()->text();
    }
    const engine::SpritePtr& ShownOn(const std::string& button) const {
        return Find(button).gameObject().GetComponent<engine::Image>()->sprite();
    }

    testsupport::TestWorld tw;
    engine::Ref<game::UIManager> ui;
};

struct AccessSettingsTest : ::testing::Test {
    // The process id keeps test processes running at the same time apart. A leftover file is
    // removed because its stored values would replace the defaults.
    AccessSettingsTest()
        : store(std::filesystem::temp_directory_path() /
                ("access-settings-" + std::to_string(::getpid()) + ".sqlite3")) {
        std::filesystem::remove(store);
    }
    ~AccessSettingsTest() override {
        // Moves the preferences off the file before it is deleted.
        engine::PlayerPrefs::OpenInMemory();
        std::filesystem::remove(store);
    }
    std::filesystem::path store;
};

TEST_F(AccessSettingsTest, TheLanguageTurnsEveryLabelAtOnceIncludingHiddenPanels) {
    GameScreenRun run(store);
    EXPECT_EQ(run.TextOf("Level Number"), "关卡 1");
    run.Press("Settings");
    EXPECT_EQ(run.TextOf("Title"), "设置");
    run.Press("Language");
    EXPECT_EQ(run.TextOf("Level Number"), "Level 1") << "the number is kept";
    EXPECT_EQ(run.TextOf("Title"), "Settings");
    EXPECT_EQ(run.TextOf("Language Label"), "English");
    run.Find("Well Done").gameObject().transform().parent()->parent()->gameObject().SetActive(true);
    EXPECT_EQ(run.TextOf("Well Done"), "Well done!") << "a panel hidden at the change shows the new language";
    run.Press("Language");
    EXPECT_EQ(run.TextOf("Level Number"), "关卡 1");
}

TEST_F(AccessSettingsTest, LanguageAndSwitchesAreStoredAndSurviveARestart) {
    {
        // The enclosing block ends this run, and closes its store, before the next one opens the
        // same file.
        GameScreenRun first(store);
        EXPECT_EQ(Accessibility::CurrentLanguage(), Language::Chinese);
        EXPECT_FALSE(Accessibility::ColourMarks()) << "off by default";
        EXPECT_FALSE(Accessibility::ReducedMotion()) << "off by default";
        first.Press("Settings");
        first.Press("Language");
        first.Press("Colour Marks");
        first.Press("Reduced Motion");
    }
    GameScreenRun second(store);
    EXPECT_EQ(Accessibility::CurrentLanguage(), Language::English);
    EXPECT_TRUE(Accessibility::ColourMarks());
    EXPECT_TRUE(Accessibility::ReducedMotion());
    EXPECT_EQ(second.TextOf("Level Number"), "Level 1");
    second.Press("Settings");
    auto* settings = second.Find("Settings Panel").gameObject().GetComponentInParent<game::SettingsManager>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(second.ShownOn("Colour Marks"), settings->marksOn);
    EXPECT_EQ(second.ShownOn("Reduced Motion"), settings->motionOn);
    // If both sprites were the same, the comparison with marksOn above would prove nothing.
    EXPECT_NE(settings->marksOn, settings->marksOff);
}

TEST_F(AccessSettingsTest, ReducedMotionHoldsThePulsingTickStillAndFreesItAgain) {
    GameScreenRun run(store);
    GameObject& tick = run.Find("Tick").gameObject();
    tick.SetActive(true);
    run.tw.Seconds(0.25f);
    EXPECT_GT(tick.transform().localScale().x, 1.0f) << "it pulses";
    Accessibility::SetReducedMotion(true);
    run.tw.Seconds(0.25f);
    // The scale is back at 1, not frozen at the size the pulse had reached.
    EXPECT_FLOAT_EQ(tick.transform().localScale().x, 1.0f);
    EXPECT_FALSE(tick.GetComponent<game::TweenScale>()->enabled());
    Accessibility::SetReducedMotion(false);
    run.tw.Seconds(0.25f);
    EXPECT_GT(tick.transform().localScale().x, 1.0f) << "it pulses again";
}

}  // namespace
