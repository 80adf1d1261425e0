/*
 * Gives drawing tests a small world and an offscreen picture of known scale, with helpers that put
 * plain sprites at known pixels and compare colours. A test adds its objects, runs world frames,
 * draws the frame and then reads pixels back with At, which shows what the last draw left. The
 * scene starts without a camera, so AddCamera has to be called before anything can be seen.
 */
#pragma once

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

namespace platformtest {

// A 90 x 160 game screen drawn off screen, seen by a camera at the origin that shows 10 pixels per
// world unit: world (x, y) lands on picture pixel (45 + 10x, 80 - 10y).
struct OffscreenScene : ::testing::Test {
    static constexpr int kWidth = 90;
    static constexpr int kHeight = 160;
    static constexpr engine::Color32 kBackground{0, 0, 40, 255};

    OffscreenScene() {
        engine::Screen::SetResolution(kWidth, kHeight);
        std::string error;
        frame = platform::OffscreenFrame::Create(kWidth, kHeight, platform::FontLocator::Choose({}), error);
        EXPECT_TRUE(frame) << error;
    }

    engine::Camera& AddCamera() {
        engine::GameObject& object = engine::GameObject::Create("Main Camera");
        object.transform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<engine::Camera>();
        // The size is half the height seen: 2 * 8 = 16 units over 160 pixels gives the 10 pixels
        // per unit.
        camera.SetOrthographicSize(8.0f);
        camera.SetBackgroundColor(kBackground.ToColor());
        return camera;
    }

    static engine::Texture2DPtr Solid(int width, int height, engine::Color32 colour) {
        auto texture = std::make_shared<engine::Texture2D>(width, height);
        texture->Fill(colour);
        return texture;
    }

    // A sprite of the texture at 10 pixels per unit, centred at (x, y).
    static engine::SpriteRenderer& AddSprite(const std::string& name, engine::Texture2DPtr texture, float x,
                                             float y, int order = 0) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetPosition({x, y, 0});
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        // At 10 texels per unit one texel covers one pixel, so a 20 x 20 sprite at the origin
        // fills x 35 to 54 and y 70 to 89.
        renderer.SetSprite(engine::Sprite::Create(std::move(texture), 10.0f));
        renderer.SetSortingOrder(order);
        return renderer;
    }

    engine::Color32 At(int x, int y) { return frame->Pixel(x, y); }

    // Declared before the frame, so it is built first and outlives the frame on destruction.
    testsupport::TestWorld world;
    std::unique_ptr<platform::OffscreenFrame> frame;
};

// Alpha is not compared. The channels widen to int, so the differences cannot wrap; with the
// default tolerance 252 matches 255 and 251 does not.
inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 3) {
    auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

inline std::string Show(engine::Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

}  // namespace platformtest
