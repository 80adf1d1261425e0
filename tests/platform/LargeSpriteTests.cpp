#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture2D.h"
#include "platform/FontLocator.h"
#include "platform/OffscreenFrame.h"
#include "support/TestWorld.h"

namespace {

using engine::Color32;

// Bands of colour 100 texels wide, so any texel drawn in the wrong place shows.
Color32 BandColour(int x) {
    const Color32 bands[] = {{230, 40, 40, 255}, {40, 200, 60, 255}, {40, 60, 230, 255}, {240, 220, 40, 255}};
    return bands[(x / 100) % 4];
}

// A picture-sized sprite (a mega picture's outlines or paper) seen whole on a phone-sized screenshot:
// far larger than the software rasteriser draws in one piece.
TEST(LargeSprite, ASpriteCoveringMostOfAScreenshotIsDrawnTexelForTexel) {
    constexpr int kWidth = 1080, kHeight = 1920;
    constexpr int kTexWidth = 930, kTexHeight = 1330;
    testsupport::TestWorld world;
    engine::Screen::SetResolution(kWidth, kHeight);
    std::string error;
    auto frame = platform::OffscreenFrame::Create(kWidth, kHeight, platform::FontLocator::Choose({}), error);
    ASSERT_TRUE(frame) << error;

    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(8.32f);
    auto texture = std::make_shared<engine::Texture2D>(kTexWidth, kTexHeight);
    for (int y = 0; y < kTexHeight; ++y)
        for (int x = 0; x < kTexWidth; ++x)
            texture->SetPixel32(x, y, BandColour(x));
    engine::GameObject& object = engine::GameObject::Create("Picture");
    object.AddComponent<engine::SpriteRenderer>().SetSprite(engine::Sprite::Create(texture, 100.0f));
    world.Frames(1);
    frame->Draw();

    // Screen pixels per texel: 1920 pixels show 16.64 units of 100 texels.
    const float scale = kHeight / (2.0f * 8.32f * 100.0f);
    int wrong = 0;
    for (int sy = 0; sy < 13; ++sy) {
        for (int sx = 0; sx < 9; ++sx) {
            // Sample the middle of bands, away from their edges.
            const int tx = sx * 100 + 50 + 3, ty = 15 + sy * 100;
            const int px = static_cast<int>(kWidth / 2.0f + (tx - kTexWidth / 2.0f) * scale);
            const int py = static_cast<int>(kHeight / 2.0f - (ty - kTexHeight / 2.0f) * scale);
            const Color32 seen = frame->Pixel(px, py);
            const Color32 wanted = BandColour(tx);
            if (seen.r != wanted.r || seen.g != wanted.g || seen.b != wanted.b)
                ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
