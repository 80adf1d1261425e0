#include <gtest/gtest.h>

#include <cmath>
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

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kTexWidth = 930, kTexHeight = 1330;

// Draws a picture-sized sprite turned by the angle and counts the samples in the middle of its bands,
// away from their edges, that show the wrong band.
int WrongBandSamples(float degrees) {
    testsupport::TestWorld world;
    engine::Screen::SetResolution(kWidth, kHeight);
    std::string error;
    auto frame = platform::OffscreenFrame::Create(kWidth, kHeight, platform::FontLocator::Choose({}), error);
    EXPECT_TRUE(frame) << error;
    if (!frame)
        return -1;

    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(8.32f);
    auto texture = std::make_shared<engine::Texture2D>(kTexWidth, kTexHeight);
    for (int y = 0; y < kTexHeight; ++y)
        for (int x = 0; x < kTexWidth; ++x)
            texture->SetPixel32(x, y, BandColour(x));
    engine::GameObject& object = engine::GameObject::Create("Picture");
    object.transform().SetLocalEulerAngles({0, 0, degrees});
    object.AddComponent<engine::SpriteRenderer>().SetSprite(engine::Sprite::Create(texture, 100.0f));
    world.Frames(1);
    frame->Draw();

    // Screen pixels per texel: 1920 pixels show 16.64 units of 100 texels.
    const float scale = kHeight / (2.0f * 8.32f * 100.0f);
    const float turn = degrees * 3.14159265f / 180.0f;
    int wrong = 0;
    for (int sy = 0; sy < 13; ++sy) {
        for (int sx = 0; sx < 9; ++sx) {
            const int tx = sx * 100 + 50 + 3, ty = 15 + sy * 100;
            const float lx = tx - kTexWidth / 2.0f, ly = ty - kTexHeight / 2.0f;
            const float x = lx * std::cos(turn) - ly * std::sin(turn);
            const float y = lx * std::sin(turn) + ly * std::cos(turn);
            const int px = static_cast<int>(std::floor(kWidth / 2.0f + x * scale));
            const int py = static_cast<int>(std::floor(kHeight / 2.0f - y * scale));
            if (px < 0 || py < 0 || px >= kWidth || py >= kHeight)
                continue;
            const Color32 seen = frame->Pixel(px, py);
            const Color32 wanted = BandColour(tx);
            if (seen.r != wanted.r || seen.g != wanted.g || seen.b != wanted.b)
                ++wrong;
        }
    }
    return wrong;
}

// A picture-sized sprite (a mega picture's outlines or paper) seen whole on a phone-sized screenshot:
// far larger than the software rasteriser draws in one piece.
TEST(LargeSprite, ASpriteCoveringMostOfAScreenshotIsDrawnTexelForTexel) {
    EXPECT_EQ(WrongBandSamples(0.0f), 0);
}

// Turned, it is rasterised as triangles rather than copied as a rectangle.
TEST(LargeSprite, ATurnedSpriteCoveringMostOfAScreenshotIsDrawnTexelForTexel) {
    for (float degrees : {90.0f, 30.0f, 200.0f})
        EXPECT_EQ(WrongBandSamples(degrees), 0) << degrees << " degrees";
}

}  // namespace
