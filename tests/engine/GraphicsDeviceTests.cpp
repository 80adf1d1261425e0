/*
 * Drives the software graphics layer from end to end: tests record commands into a buffer, execute
 * it and read the pixels back from a render texture. A shared fixture supplies quads, brushes and
 * a one-draw helper, and captures the log so that refused calls can be checked by their message.
 * The projection and the active render texture are global state, so the fixture loads its
 * projection before each test and tests that depend on the active texture set it themselves. Other
 * tests work directly on materials, meshes, dirty rectangles and the mask surface.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/CommandBuffer.h"
#include "engine/Debug.h"
#include "engine/GL.h"
#include "engine/Graphics.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/QuadMeshes.h"
#include "engine/RenderTexture.h"
#include "engine/Shader.h"
#include "engine/Texture2D.h"
#include "engine/shaders/MaskShaders.h"
#include "engine/shaders/MaskSurface.h"

using namespace engine;

namespace {

// Takes two corners, while the mesh helper wants a corner and a size: (0.25, 0.5, 0.75, 1.0) is
// passed on as {0.25, 0.5, 0.5, 0.5}.
std::shared_ptr<Mesh> UnitQuad(float x0, float y0, float x1, float y1) {
    return testsupport::QuadMesh({{x0, y0, x1 - x0, y1 - y0}});
}

std::shared_ptr<Texture2D> SolidBrush(int size, std::uint8_t alpha) {
    auto brush = std::make_shared<Texture2D>(size, size);
    brush->Fill({255, 255, 255, alpha});
    return brush;
}

struct Device : ::testing::Test {
    // Reloaded for each test because a test may replace the global projection, as the pixel matrix
    // test below does.
    void SetUp() override { GL::LoadOrtho(); }
    // The target has to be recorded before the draw; a draw executed with no target is logged as
    // an error and skipped.
    void Run(const std::shared_ptr<RenderTexture>& target, const std::shared_ptr<Mesh>& mesh,
             const std::shared_ptr<Material>& material) {
        CommandBuffer buffer("test");
        buffer.SetRenderTarget(target);
        buffer.DrawMesh(mesh, Matrix4x4::identity(), material);
        Graphics::ExecuteCommandBuffer(buffer);
    }
    // The op goes into the material as an integer property, so a test picks the blend operation
    // without needing another shader.
    std::shared_ptr<Material> Brush(std::shared_ptr<Texture2D> texture, int op = 0) {
        auto material = std::make_shared<Material>(Shader::Find(MaskShaders::kBrush));
        material->SetMainTexture(std::move(texture));
        material->SetInt("_BlendOpValue", op);
        return material;
    }
    // Captures from construction until the test ends, so counts taken from it include the errors
    // of earlier steps in the same test.
    LogCapture log;
};

TEST_F(Device, ShadersAreFoundByNameWithTheirProperties) {
    auto cutOff = Shader::Find(MaskShaders::kProgressCutOff);
    ASSERT_TRUE(cutOff);
    Material progress(Shader::Find(MaskShaders::kProgress));
    Material cut(cutOff);
    // The two progress shaders are told apart by their properties: the source texture belongs to
    // the cut-off one.
    EXPECT_FALSE(progress.HasProperty("_SourceTex"));
    EXPECT_TRUE(cut.HasProperty("_SourceTex"));
    EXPECT_TRUE(Material(Shader::Find(MaskShaders::kSurface)).HasProperty("_MaskTex"));
    EXPECT_FALSE(Shader::Find("No/Such"));
    EXPECT_TRUE(log.Contains("Shader \"No/Such\" not found"));
}

TEST_F(Device, MaterialKeepsTexturesIntsAndFloatsByName) {
    Material m(Shader::Find(MaskShaders::kBrush));
    auto mask = std::make_shared<RenderTexture>(4, 4);
    m.SetTexture("_MaskTex", mask);
    // A render texture comes back as the same object, but asking for it as a Texture2D gives null
    // rather than a conversion.
    EXPECT_EQ(m.GetRenderTexture("_MaskTex"), mask);
    EXPECT_FALSE(m.GetTexture2D("_MaskTex"));
    EXPECT_FALSE(m.GetTexture("_Other"));
    EXPECT_EQ(m.GetInt("_BlendOpValue"), 0);
    m.SetInt("_BlendOpValue", 2);
    EXPECT_EQ(m.GetInt("_BlendOpValue"), 2);
    m.SetFloat("_Level", 0.25f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Level"), 0.25f);
}

TEST_F(Device, ClearFillsTheTargetAndMarksItDirty) {
    auto target = std::make_shared<RenderTexture>(20, 10);
    CommandBuffer buffer("fill");
    buffer.SetRenderTarget(target);
    buffer.ClearRenderTarget(false, true, Color(1, 1, 1, 1));
    Graphics::ExecuteCommandBuffer(buffer);
    // Sum adds one value per pixel: 20 x 10 pixels at 255 make 51000.
    EXPECT_EQ(target->Sum(), 200u * 255u);
    EXPECT_EQ(target->GetPixel32(19, 9), (Color32{255, 255, 255, 255}));
    ASSERT_EQ(target->dirtyRects().size(), 1u);
    EXPECT_EQ(target->dirtyRects()[0], (RectInt{0, 0, 20, 10}));
    // The buffer is reused for a second recording, which names its target again because the first
    // recording is dropped.
    buffer.Clear();
    buffer.SetRenderTarget(target);
    buffer.ClearRenderTarget(false, true, Color(0, 0, 0, 0));
    Graphics::ExecuteCommandBuffer(buffer);
    EXPECT_EQ(target->Sum(), 0u);
    EXPECT_EQ(target->FullSum(), 0u);
}

TEST_F(Device, OrthoProjectionMapsTheUnitSquareOntoTheTarget) {
    auto target = std::make_shared<RenderTexture>(8, 8);
    Run(target, UnitQuad(0.25f, 0.5f, 0.75f, 1.0f), Brush(SolidBrush(4, 255)));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The quad's edges fall on pixel borders (0.25 * 8 = 2, 0.75 * 8 = 6, 0.5 * 8 = 4), so
            // no pixel is partly covered and exact values can be expected.
            bool inside = x >= 2 && x < 6 && y >= 4;
            EXPECT_EQ(target->value(x, y), inside ? 255 : 0) << x << "," << y;
        }
    }
    // In pixel units the same quad lands where its pixel coordinates say.
    GL::LoadPixelMatrix(0, 8, 0, 8);
    auto other = std::make_shared<RenderTexture>(8, 8);
    Run(other, UnitQuad(2, 4, 6, 8), Brush(SolidBrush(4, 255)));
    EXPECT_EQ(other->Sum(), target->Sum());
}

TEST_F(Device, DrawWithoutTargetOrProgramIsAnErrorNotACrash) {
    CommandBuffer buffer("lonely");
    buffer.DrawMesh(UnitQuad(0, 0, 1, 1), Matrix4x4::identity(), Brush(SolidBrush(2, 255)));
    // The active texture is cleared as well, so neither the buffer nor the global state offers a
    // target.
    RenderTexture::SetActive(nullptr);
    Graphics::ExecuteCommandBuffer(buffer);
    EXPECT_TRUE(log.Contains("CommandBuffer \"lonely\": no render target is set"));

    auto target = std::make_shared<RenderTexture>(4, 4);
    auto surface = std::make_shared<Material>(Shader::Find(MaskShaders::kSurface));
    // The surface shader cannot be drawn through a command buffer: the target keeps its zeros and
    // a second error joins the one from the lonely buffer, which gives the count of 2.
    Run(target, UnitQuad(0, 0, 1, 1), surface);
    EXPECT_EQ(target->Sum(), 0u);
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(Device, ReleasedTargetIsSkippedThroughItsIdentifier) {
    auto target = std::make_shared<RenderTexture>(4, 4);
    // The identifier does not keep its texture alive, so dropping the last shared pointer leaves
    // it with nothing to resolve to.
    RenderTargetIdentifier id(target);
    target.reset();
    EXPECT_FALSE(id.Resolve());
    CommandBuffer buffer("gone");
    buffer.SetRenderTarget(id);
    buffer.ClearRenderTarget(false, true, Color::white());
    Graphics::ExecuteCommandBuffer(buffer);
    EXPECT_TRUE(log.Contains("CommandBuffer \"gone\": no render target is set"));
}

TEST_F(Device, ReadPixelsCopiesTheActiveTarget) {
    auto target = std::make_shared<RenderTexture>(1, 1);
    target->Fill(77);
    Texture2D readable(1, 1);
    // With no active texture the read is refused with a log entry; the same call succeeds once the
    // target is made active.
    readable.ReadPixels({0, 0, 1, 1}, 0, 0);
    EXPECT_TRUE(log.Contains("Texture2D.ReadPixels: no active render texture"));
    RenderTexture::SetActive(target);
    readable.ReadPixels({0, 0, 1, 1}, 0, 0);
    readable.Apply();
    // The active texture is global, so it is cleared again before the local target goes out of
    // scope.
    RenderTexture::SetActive(nullptr);
    // The target holds one value per pixel, which is read back into all four channels.
    EXPECT_EQ(readable.GetPixel32(0, 0), (Color32{77, 77, 77, 77}));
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
    // Stretching 2 x 1 over 4 x 2 gives each source pixel a 2 x 2 block, hence four times 200 and
    // four times 10. The second pixel has alpha 0 and still writes its 10, so alpha plays no part.
    EXPECT_EQ(target->Sum(), 4u * 200u + 4u * 10u);
}

TEST_F(Device, ReleaseFreesStorageAndReadsAsZero) {
    RenderTexture target(16, 16);
    target.Fill(9);
    EXPECT_TRUE(target.IsCreated());
    // One byte per pixel: 16 * 16 = 256.
    EXPECT_EQ(target.pixelBytes(), 256u);
    target.Release();
    EXPECT_FALSE(target.IsCreated());
    // Reading after the release is allowed and gives 0 instead of touching freed storage.
    EXPECT_EQ(target.value(3, 3), 0);
    EXPECT_EQ(target.pixelBytes(), 0u);
}

TEST_F(Device, DirtyRectanglesMergeWhereTheyTouchAndCollapseWhenMany) {
    RenderTexture target(100, 100);
    target.Create();
    // Starts from an empty list, so the rectangles counted below come from this test's own calls.
    target.ClearDirtyRects();
    target.MarkChanged({0, 0, 10, 10});
    target.MarkChanged({10, 0, 5, 5});  // touches: merged
    target.MarkChanged({50, 50, 2, 2});
    ASSERT_EQ(target.dirtyRects().size(), 2u);
    // The union of x 0..10 and x 10..15 is 15 wide, and the taller rectangle sets the height of
    // 10. The third one lies apart and keeps its own entry.
    EXPECT_EQ(target.dirtyRects()[0], (RectInt{0, 0, 15, 10}));
    target.MarkChanged({2, 2, 13, 3});  // inside a listed one: the list stays as it is
    EXPECT_EQ(target.dirtyRects(), (std::vector<RectInt>{{0, 0, 15, 10}, {50, 50, 2, 2}}));
    target.MarkChanged({-5, 98, 10, 10});  // clipped to the target
    // x -5..5 is cut to 0..5 and y 98..108 to 98..100, which leaves 5 x 2.
    EXPECT_EQ(target.dirtyRects().back(), (RectInt{0, 98, 5, 2}));
    target.ClearDirtyRects();
    // Nine separate squares along the diagonal are too many to list, so they become one bounding
    // rectangle. The last starts at 80 and is 2 wide, so it ends at 82.
    for (int i = 0; i < 9; ++i)
        target.MarkChanged({i * 10, i * 10, 2, 2});
    ASSERT_EQ(target.dirtyRects().size(), 1u);
    EXPECT_EQ(target.dirtyRects()[0], (RectInt{0, 0, 82, 82}));
}

TEST_F(Device, MeshRefusesTrianglesOutsideItsVertices) {
    Mesh mesh;
    mesh.name = "bad";
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}});
    // Three vertices allow the indices 0 to 2. One bad index refuses the whole list, so no
    // triangles are stored.
    mesh.SetTriangles({0, 1, 3});
    EXPECT_TRUE(mesh.triangles().empty());
    EXPECT_TRUE(log.Contains("Mesh \"bad\": triangle index 3 is out of range (3 vertices)"));
    mesh.SetTriangles({0, 1});
    EXPECT_TRUE(log.Contains("Mesh \"bad\": the triangle list length 2 is not a multiple of 3"));
    mesh.SetTriangles({0, 1, 2});
    EXPECT_EQ(mesh.triangles().size(), 3u);
    // Bounds come from the vertices: x 0..1 and y 0..2 give the centre (0.5, 1) and the size (1,
    // 2).
    EXPECT_EQ(mesh.bounds().center, (Vector3{0.5f, 1.0f, 0}));
    EXPECT_EQ(mesh.bounds().size(), (Vector3{1, 2, 0}));
    mesh.Clear(false);
    EXPECT_TRUE(mesh.vertices().empty());
    // Clearing with false also gives back the vertex memory, not just the elements.
    EXPECT_EQ(mesh.vertices().capacity(), 0u);
}

TEST_F(Device, SurfaceComposesTheSpriteThroughOneMinusTheMask) {
    auto image = std::make_shared<Texture2D>(4, 4);
    image->Fill({10, 20, 30, 200});
    auto mask = std::make_shared<RenderTexture>(2, 2);  // a quarter-size mask stretched over the image
    mask->Fill(0);
    // Values are written straight into the rows, so the change is then reported by hand through
    // MarkChanged.
    mask->row(1)[1] = 255;
    mask->row(0)[0] = 51;
    mask->MarkChanged({0, 0, 2, 2});
    Material surface(Shader::Find(MaskShaders::kSurface));
    surface.SetMainTexture(image);
    surface.SetTexture("_MaskTex", mask);
    std::vector<Color32> out(16);
    ASSERT_TRUE(MaskSurface::Compose(surface, {0, 0, 4, 4}, out.data(), 4));
    // The mask scales alpha alone, by 255 - 51 = 204 here; the colour channels pass through
    // unchanged.
    EXPECT_EQ(out[0], (Color32{10, 20, 30, 160}));  // 200 · 204 / 255
    EXPECT_EQ(out[2 * 4 + 3].a, 0);                 // hidden
    EXPECT_EQ(out[3].a, 200);                       // shown
    // One mask pixel covers 2 x 2 image pixels, so mask pixel (1, 1) maps to the image rectangle
    // starting at (2, 2).
    EXPECT_EQ(MaskSurface::ImageRectOf(surface, {1, 1, 1, 1}), (RectInt{2, 2, 2, 2}));
    Material bare(Shader::Find(MaskShaders::kSurface));
    // A surface without an image or mask is refused by the return value.
    EXPECT_FALSE(MaskSurface::Compose(bare, {0, 0, 1, 1}, out.data(), 1));
}

}  // namespace
