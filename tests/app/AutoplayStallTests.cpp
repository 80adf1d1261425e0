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

// A level that starts over every two seconds, each time with a fresh button so the screen never
// looks the same twice, and optionally storing something that moved on.
struct ReplayingLevel : engine::Behaviour {
    bool storesProgress = false;
    float age = 0.0f;
    void Update() override {
        age += engine::Time::deltaTime();
        if (age < 2.0f) return;
        if (storesProgress) engine::PlayerPrefs::SetInt("Progress", engine::PlayerPrefs::GetInt("Progress") + 1);
        engine::SceneManager::LoadScene("Game");
    }
};

TEST_F(AutoplayStallTest, ALevelLoadedAgainAndAgainEndsPlayOnlyWhileNothingStoredMovesOn) {
    for (bool storesProgress : {false, true}) {
        SCOPED_TRACE(storesProgress ? "storing progress" : "storing nothing");
        engine::Application::ClearQuit();
        testsupport::TestWorld world;
        int loads = 0;
        world.world.scenes().Register(0, "Game", [&] {
            auto& level = engine::GameObject::Create("Level " + std::to_string(++loads));
            level.AddComponent<engine::Button>();
            level.AddComponent<ReplayingLevel>().storesProgress = storesProgress;
        });
        world.world.scenes().RequestLoad(0);
        world.world.LoadPendingScene();
        app::StartAutoplay(1);
        world.Seconds(2.0f * app::Autoplay::kMaxIdleLoads + 1.0f);
        if (storesProgress)
            EXPECT_FALSE(engine::Application::quitRequested());
        else
            EXPECT_EQ(engine::Application::quitRequested(), app::Autoplay::kStalledStatus);
    }
}

}  // namespace
