#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "OffscreenScene.h"
#include "engine/Application.h"
#include "engine/AssetLoader.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "game/core/Static.h"
#include "platform/FontLocator.h"
#include "platform/OffscreenFrame.h"
#include "scenes/SceneRegistry.h"
#include "support/TestWorld.h"

namespace {

using engine::Color32;
using platformtest::Near;
using platformtest::Show;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// The flag scene's backdrop is a small picture stretched over the whole phone screen; SDL's software
// renderer once sampled one of its triangles from outside the picture.
TEST(LargeImageTest, AScreenFillingPictureIsDrawnWholeOnBothOfItsTriangles) {
    testsupport::TestWorld world;
    engine::Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
    engine::AssetLoader::Current().SetDeterministic(true);
    engine::Screen::SetResolution(kWidth, kHeight);
    std::string error;
    auto frame = platform::OffscreenFrame::Create(kWidth, kHeight, platform::FontLocator::Choose({}), error);
    ASSERT_TRUE(frame) << error;
    scenes::RegisterScenes(world.world.scenes());
    game::Static::flagLevelIndex = 0;
    world.world.scenes().RequestLoad("FlagGame");
    world.world.LoadPendingScene();
    world.Frames(3);
    frame->Draw();
    // Sky at the top, warm paper at the bottom, left and right alike, outside the flag.
    const Color32 sky{204, 230, 255, 255};
    const Color32 paper{250, 242, 230, 255};
    auto between = [&](float t) {
        auto mix = [t](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>(static_cast<float>(a) +
                                             (static_cast<float>(b) - static_cast<float>(a)) * t);
        };
        return Color32{mix(sky.r, paper.r), mix(sky.g, paper.g), mix(sky.b, paper.b), 255};
    };
    for (int x : {20, 1060}) {
        for (int y : {2, 480, 1500, 1917}) {
            const Color32 wanted = between(static_cast<float>(y) / (kHeight - 1));
            EXPECT_TRUE(Near(frame->Pixel(x, y), wanted, 6)) << x << ',' << y << Show(frame->Pixel(x, y));
        }
    }
}

}  // namespace
