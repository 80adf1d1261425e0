/*
 * Runs a small scene through the headless loop and checks how many frames pass, which exit status
 * comes back and which picture is saved. The fixture's sprite puts the low byte of the frame count
 * into its colour during Update, so a pixel read back from the PNG tells which frame it shows.
 * Each test creates the shot first, hands it to the run and then saves it.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "OffscreenScene.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "platform/HeadlessLoop.h"
#include "platform/LastFrameShot.h"

using namespace engine;

namespace {

// A sprite whose colour tells the frame it was drawn in.
struct FrameColour : Behaviour {
    SpriteRenderer* sprite = nullptr;
    // No frame count equals -1, so a run goes its full length unless a test sets this.
    std::int64_t quitAt = -1;
    void Update() override {
        // Red is the frame count modulo 256 and green its complement: frame 300 gives (44, 211,
        // 0).
        const auto n = static_cast<std::uint8_t>(Time::frameCount());
        sprite->SetColor(Color32{n, static_cast<std::uint8_t>(255 - n), 0, 255}.ToColor());
        if (Time::frameCount() == quitAt)
            Application::Quit(4);
    }
};

struct Headless : platformtest::OffscreenScene {
    Headless() {
        AddCamera();
        SpriteRenderer& sprite = AddSprite("sprite", Solid(20, 20, {255, 255, 255, 255}), 0, 0);
        colour = &sprite.gameObject().AddComponent<FrameColour>();
        colour->sprite = &sprite;
        // The process id keeps test processes running side by side from writing to the same file.
        path = (std::filesystem::temp_directory_path() /
                ("tracetint-shot-" + std::to_string(::getpid()) + ".png"))
                   .string();
    }
    ~Headless() override {
        // A quit request is held outside the fixture and would otherwise carry over into the next
        // test.
        Application::ClearQuit();
        std::filesystem::remove(path);
    }
    Color32 SavedPixel(int x, int y) const {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        EXPECT_TRUE(loaded) << IMG_GetError();
        if (!loaded)
            return {};
        // RGBA32 puts the bytes in the order R, G, B, A on either endianness, which the 4 * x
        // indexing relies on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        const auto* row =
            static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        const Color32 pixel{row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(loaded);
        return pixel;
    }

    FrameColour* colour = nullptr;
    std::string path;
};

TEST_F(Headless, RunsSixtyFramesASecondAndShootsTheLastOne) {
    EXPECT_EQ(platform::HeadlessLoop::FramesFor(1.0), 60);
    // 0.001 s is 0.06 of a frame and still counts as one.
    EXPECT_EQ(platform::HeadlessLoop::FramesFor(0.001), 1);
    const std::int64_t before = Time::frameCount();
    platform::LastFrameShot shot(world.world, *frame);
    EXPECT_EQ(platform::HeadlessLoop::Run(world.world, 1.0, &shot), 0);
    EXPECT_EQ(Time::frameCount() - before, 60);
    ASSERT_EQ(shot.Save(path), "");
    const auto last = static_cast<std::uint8_t>(Time::frameCount());
    EXPECT_TRUE(platformtest::Near(SavedPixel(45, 80), {last, static_cast<std::uint8_t>(255 - last), 0, 255}))
        << platformtest::Show(SavedPixel(45, 80));
    EXPECT_TRUE(platformtest::Near(SavedPixel(2, 2), kBackground));
}

TEST_F(Headless, AQuitEndsTheRunWithItsStatusAndThatFrameIsTheShot) {
    colour->quitAt = Time::frameCount() + 10;
    platform::LastFrameShot shot(world.world, *frame);
    // 100 seconds would be 6000 frames; the quit in the tenth ends the run, after that frame's
    // Update has coloured the sprite.
    EXPECT_EQ(platform::HeadlessLoop::Run(world.world, 100.0, &shot), 4);
    EXPECT_EQ(Time::frameCount(), colour->quitAt);
    ASSERT_EQ(shot.Save(path), "");
    const auto n = static_cast<std::uint8_t>(colour->quitAt);
    EXPECT_TRUE(platformtest::Near(SavedPixel(45, 80), {n, static_cast<std::uint8_t>(255 - n), 0, 255}));
}

TEST_F(Headless, AnUnwritableScreenshotIsAnErrorNamingTheFile) {
    platform::LastFrameShot shot(world.world, *frame);
    platform::HeadlessLoop::Run(world.world, 0.1, &shot);
    const std::string error = shot.Save("/no/such/folder/shot.png");
    EXPECT_NE(error.find("/no/such/folder/shot.png"), std::string::npos) << error;
}

}  // namespace
