/*
 * Composes an image through a mask on the CPU side and checks the resulting alphas, the mapping
 * from mask pixels to image pixels, and the refusal of a material that has no textures.
 */
#include <gtest/gtest.h>

#include "engine/DeviceFixture.h"
#include "engine/shaders/MaskSurface.h"

using namespace engine;
using namespace devicetest;

namespace {

TEST_F(Device, SurfaceComposesTheSpriteThroughOneMinusTheMask) {
    auto image = std::make_shared<Texture2D>(4, 4);
    image->Fill({10, 20, 30, 200});
    auto mask = std::make_shared<RenderTexture>(2, 2);  // a quarter-size mask stretched over the image
    mask->Fill(0);
    mask->row(1)[1] = 255;
    mask->row(0)[0] = 51;
    mask->MarkChanged({0, 0, 2, 2});
    Material surface(Shader::Find(MaskShaders::kSurface));
    surface.SetMainTexture(image);
    surface.SetTexture("_MaskTex", mask);
    std::vector<Color32> out(16);
    ASSERT_TRUE(MaskSurface::Compose(surface, {0, 0, 4, 4}, out.data(), 4));
    // The mask's 51 leaves 204 of 255; colour channels stay as they were.
    EXPECT_EQ(out[0], (Color32{10, 20, 30, 160}));  // 200 · 204 / 255
    EXPECT_EQ(out[2 * 4 + 3].a, 0);                 // hidden
    EXPECT_EQ(out[3].a, 200);                       // shown
    // One mask pixel spans two image pixels per axis, so position and size both double.
    EXPECT_EQ(MaskSurface::ImageRectOf(surface, {1, 1, 1, 1}), (RectInt{2, 2, 2, 2}));
    Material bare(Shader::Find(MaskShaders::kSurface));
    EXPECT_FALSE(MaskSurface::Compose(bare, {0, 0, 1, 1}, out.data(), 1));
}

}  // namespace
