/*
 * Checks when autoplay gives up: on a screen that stays the same for kStallSeconds, and on a level
 * that keeps loading again without any progress. ReplayingLevel reloads its scene every two
 * seconds and leaves one kind of trace, and CountingAutoplay reports countedPlays as its number of
 * plays. Autoplay must stop with its stalled status when neither a stored value nor that count
 * moves, and play on when either does.
 */
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "support/TestWorld.h"

namespace {

struct AutoplayStallTest : ::testing::Test {
    // The quit request and the input outlive a test, so they are cleared on both sides of it.
    AutoplayStallTest() {
        engine::Application::ClearQuit();
        engine::Input::Reset();
    }
    ~AutoplayStallTest() override {
        engine::Application::ClearQuit();
        engine::Input::Reset();
    }
    testsupport::TestWorld tw;
};

TEST_F(AutoplayStallTest, AScreenThatNeverChangesEndsPlayAfterAMinuteOfGameTime) {
    app::StartAutoplay(1);
    tw.Seconds(app::Autoplay::kStallSeconds - 1.0f);
    EXPECT_FALSE(engine::Application::quitRequested());
    tw.Seconds(2.0f);
    EXPECT_EQ(engine::Application::quitRequested(), 3) << "the exit status of a stalled autoplay";
}

// What a level that starts over every two seconds leaves behind each time.
enum class Trace { Nothing, StoredValue, PlayCounted };
// Grows only in the PlayCounted round, which comes last, so it is still 0 in the other two.
int countedPlays = 0;

// A level that starts over every two seconds, each time with a fresh button so the screen never
// looks the same twice.
struct ReplayingLevel : engine::Behaviour {
    Trace trace = Trace::Nothing;
    float age = 0.0f;
    void Update() override {
        age += engine::Time::deltaTime();
        if (age < 2.0f)
            return;
        if (trace == Trace::StoredValue)
            engine::PlayerPrefs::SetInt("Progress", engine::PlayerPrefs::GetInt("Progress") + 1);
        if (trace == Trace::PlayCounted)
            ++countedPlays;
        engine::SceneManager::LoadScene("Game");
    }
};

// A player whose plays are counted outside the store, as flags and mega pictures are.
struct CountingAutoplay : app::Autoplay {
    int Played() const override { return countedPlays; }
};

TEST_F(AutoplayStallTest, ALevelLoadedAgainAndAgainEndsPlayOnlyWhileNothingMovesOn) {
    for (Trace trace : {Trace::Nothing, Trace::StoredValue, Trace::PlayCounted}) {
        SCOPED_TRACE(static_cast<int>(trace));
        engine::Application::ClearQuit();
        testsupport::TestWorld world;
        int loads = 0;
        world.world.scenes().Register(0, "Game", [&] {
            auto& level = engine::GameObject::Create("Level " + std::to_string(++loads));
            level.AddComponent<engine::Button>();
            level.AddComponent<ReplayingLevel>().trace = trace;
        });
        world.world.scenes().RequestLoad(0);
        world.world.LoadPendingScene();
        engine::GameObject& player = engine::GameObject::Create("Autoplay");
        // Set high so that the run does not end by reaching its number of levels.
        player.AddComponent<CountingAutoplay>().levelsToPlay = 1000;
        // Without this the first reload would destroy the player along with the level.
        engine::DontDestroyOnLoad(player);
        // One load every two seconds makes about kMaxIdleLoads loads in this time, with one second
        // to spare.
        world.Seconds(2.0f * app::Autoplay::kMaxIdleLoads + 1.0f);
        if (trace == Trace::Nothing)
            EXPECT_EQ(engine::Application::quitRequested(), app::Autoplay::kStalledStatus);
        else
            EXPECT_FALSE(engine::Application::quitRequested());
    }
}

}  // namespace
