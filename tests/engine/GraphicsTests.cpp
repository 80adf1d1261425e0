/*
 * Checks how command buffers act on render textures: clears, draws and blits are recorded first
 * and take effect when the buffer is executed. Buffers with a missing or released target must log
 * an error and carry on.
 */
#include <gtest/gtest.h>

#include "engine/DeviceFixture.h"
#include "engine/Graphics.h"

using namespace engine;
using namespace devicetest;

namespace {

TEST_F(Device, ClearFillsTheTargetAndMarksItDirty) {
    auto target = std::make_shared<RenderTexture>(20, 10);
    CommandBuffer buffer("fill");
    buffer.SetRenderTarget(target);
    buffer.ClearRenderTarget(false, true, Color(1, 1, 1, 1));
    Graphics::ExecuteCommandBuffer(buffer);
    // 200 pixels at 255 each; a full clear also reports the whole target as one dirty rectangle.
    EXPECT_EQ(target->Sum(), 200u * 255u);
    EXPECT_EQ(target->GetPixel32(19, 9), (Color32{255, 255, 255, 255}));
    ASSERT_EQ(target->dirtyRects().size(), 1u);
    EXPECT_EQ(target->dirtyRects()[0], (RectInt{0, 0, 20, 10}));
    buffer.Clear();
    buffer.SetRenderTarget(target);
    buffer.ClearRenderTarget(false, true, Color(0, 0, 0, 0));
    Graphics::ExecuteCommandBuffer(buffer);
    EXPECT_EQ(target->Sum(), 0u);
    EXPECT_EQ(target->FullSum(), 0u);
}

TEST_F(Device, DrawWithoutTargetOrProgramIsAnErrorNotACrash) {
    CommandBuffer buffer("lonely");
    buffer.DrawMesh(UnitQuad(0, 0, 1, 1), Matrix4x4::identity(), Brush(SolidBrush(2, 255)));
    // Clearing the active texture makes sure the buffer has no target from global state either.
    RenderTexture::SetActive(nullptr);
    Graphics::ExecuteCommandBuffer(buffer);
    EXPECT_TRUE(log.Contains("CommandBuffer \"lonely\": no render target is set"));

    auto target = std::make_shared<RenderTexture>(4, 4);
    auto surface = std::make_shared<Material>(Shader::Find(MaskShaders::kSurface));
    Run(target, UnitQuad(0, 0, 1, 1), surface);
    EXPECT_EQ(target->Sum(), 0u);
    // The log spans the whole test: one error for the missing target, one for the surface shader
    // that cannot be drawn.
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(Device, ReleasedTargetIsSkippedThroughItsIdentifier) {
    auto target = std::make_shared<RenderTexture>(4, 4);
    RenderTargetIdentifier id(target);
    // The identifier holds no ownership, so this frees the texture and the later resolve fails.
    target.reset();
    EXPECT_FALSE(id.Resolve());
    CommandBuffer buffer("gone");
    buffer.SetRenderTarget(id);
    buffer.ClearRenderTarget(false, true, Color::white());
    Graphics::ExecuteCommandBuffer(buffer);
    EXPECT_TRUE(log.Contains("CommandBuffer \"gone\": no render target is set"));
}

TEST_F(Device, BlitStretchesTheRedChannelOverTheTarget) {
    auto image = std::make_shared<Texture2D>(2, 1);
    image->SetPixel32(0, 0, {200, 0, 0, 255});
    image->SetPixel32(1, 0, {10, 0, 0, 0});
    auto target = std::make_shared<RenderTexture>(4, 2);
    CommandBuffer buffer("blit");
    buffer.Blit(image, target);
    Graphics::ExecuteCommandBuffer(buffer);
    EXPECT_EQ(target->value(1, 1), 200);
    EXPECT_EQ(target->value(2, 0), 10);
    // Each source pixel fills a 2 x 2 block, so the sum is 800 + 40 = 840, whatever the source
    // alpha.
    EXPECT_EQ(target->Sum(), 4u * 200u + 4u * 10u);
}

}  // namespace
