/*
 * Checks the frame interval chosen by FramePacer and runs a real GameWindow on SDL's dummy driver
 * to count the frames it shows and skips. Script acts as the game: it changes the picture once and
 * then ends the run, which makes both counts predictable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "OffscreenScene.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "platform/FramePacer.h"
#include "platform/GameWindow.h"

using namespace engine;

namespace {

// Changes the picture once, then quits.
struct Script : Behaviour {
    SpriteRenderer* sprite = nullptr;
    std::int64_t first = 0;
    void Update() override {
        // Counted from first, so the script's timing does not depend on frames that ran before it.
        const std::int64_t frame = Time::frameCount() - first;
        if (frame == 5)
            sprite->SetColor(Color::red());
        if (frame == 10)
            Application::Quit(0);
    }
};

struct Window : ::testing::Test {
    // SDL reads this when video starts, so it must be set before GameWindow::Open.
    Window() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    // The quit request is process-wide and would otherwise remain for later tests.
    ~Window() override { Application::ClearQuit(); }
    testsupport::TestWorld world;
};

TEST(FramePacer, TheTargetRateIsACapUnderTheDisplaysRate) {
    struct Case {
        int target, display;
        double fps;
    };
    // The lower of target and display wins: 1000 on 60 gives 60, and 30 on 144 gives 30. A target
    // of 0 or less sets no cap, and an unknown display rate of 0 counts as 60, so 90 on 0 gives
    // 60.
    for (const Case& c : {Case{1000, 60, 60}, Case{30, 144, 30}, Case{-1, 120, 120}, Case{0, 0, 60},
                          Case{-1, 0, 60}, Case{90, 0, 60}}) {
        EXPECT_DOUBLE_EQ(platform::FramePacer::FrameInterval(c.target, c.display), 1.0 / c.fps)
            << c.target << " on " << c.display;
    }
}

TEST_F(Window, OpensPortraitAndShowsOnlyFramesWhosePictureChanged) {
    std::string error;
    auto window = platform::GameWindow::Open(world.world, platform::FontLocator::Choose({}), error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(Screen::width(), platform::GameWindow::kDefaultWidth);
    EXPECT_EQ(Screen::height(), platform::GameWindow::kDefaultHeight);

    GameObject& camera = GameObject::Create("Main Camera");
    camera.transform().SetPosition({0, 0, -10});
    camera.AddComponent<Camera>();
    SpriteRenderer& sprite = platformtest::OffscreenScene::AddSprite(
        "sprite", platformtest::OffscreenScene::Solid(8, 8, {255, 255, 255, 255}), 0, 0);
    Script& script = sprite.gameObject().AddComponent<Script>();
    script.sprite = &sprite;
    script.first = Time::frameCount();

    EXPECT_EQ(window->Run(std::nullopt), 0);
    EXPECT_EQ(Time::frameCount() - script.first, 10);
    // Ten frames run. The first and the red one are shown, and the other eight repeat the same
    // picture and are skipped.
    EXPECT_EQ(window->framesPresented(), 2) << "the first frame and the one that turned the sprite red";
    EXPECT_EQ(window->framesSkipped(), 8);
}

}  // namespace
