/*
 * Draws small quads with the brush and progress shaders and checks the bytes that come out. The
 * brush tests cover blending, colour, texture coordinates, turning and clipping, while the
 * progress tests reduce a mask to one pixel and compare it with a mean worked out by hand. The
 * last test checks the sums a render texture keeps against loops over its pixels. The shared
 * fixture sets up the projection, builds the meshes and materials and captures the log, and each
 * test makes its own targets.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/CommandBuffer.h"
#include "engine/Debug.h"
#include "engine/GL.h"
#include "engine/Graphics.h"
#include "engine/Material.h"
#include "engine/Matrix4x4.h"
#include "engine/QuadMeshes.h"
#include "engine/Rect.h"
#include "engine/RenderTexture.h"
#include "engine/Shader.h"
#include "engine/Texture2D.h"
#include "engine/shaders/MaskShaders.h"

using namespace engine;

namespace {

// With the projection set here, the rectangle from 0 to 1 on both axes covers the whole target.
// The log capture is a member, so it is in place before a test body draws anything and lasts until
// the test is over.
struct MaskKernels : ::testing::Test {
    void SetUp() override { GL::LoadOrtho(); }

    static std::shared_ptr<Mesh> Quads(const std::vector<Rect>& rects, Color color = Color::white()) {
        return testsupport::QuadMesh(rects, color);
    }
    // Nothing is cleared first: a draw blends with what the target already holds, and several
    // draws into one target add up.
    void Draw(const std::shared_ptr<RenderTexture>& target, const std::shared_ptr<Mesh>& mesh,
              const std::shared_ptr<Material>& material, const Matrix4x4& matrix = Matrix4x4::identity()) {
        CommandBuffer buffer("kernels");
        buffer.SetRenderTarget(target);
        buffer.DrawMesh(mesh, matrix, material);
        Graphics::ExecuteCommandBuffer(buffer);
    }
    // With the same alpha in each texel, the result does not depend on where the brush is sampled.
    // The operation is passed on unchecked, so a test can hand in an invalid one.
    std::shared_ptr<Material> Brush(std::uint8_t alpha, int op) {
        auto brush = std::make_shared<Texture2D>(8, 8);
        brush->Fill({255, 255, 255, alpha});
        auto material = std::make_shared<Material>(Shader::Find(MaskShaders::kBrush));
        material->SetMainTexture(brush);
        material->SetInt("_BlendOpValue", op);
        return material;
    }
    // Returns the raw byte, so expected values are in steps of 1/255. The target is new for each
    // call, and a shader that draws nothing leaves its 0 in place.
    std::uint8_t Measure(const std::shared_ptr<Material>& progress) {
        auto pixel = std::make_shared<RenderTexture>(1, 1);
        Draw(pixel, Quads({{0, 0, 1, 1}}), progress);
        return pixel->value(0, 0);
    }
    std::shared_ptr<Material> Progress(const std::shared_ptr<RenderTexture>& mask,
                                       const char* shader = MaskShaders::kProgress) {
        auto material = std::make_shared<Material>(Shader::Find(shader));
        material->SetMainTexture(mask);
        return material;
    }
    LogCapture log;
};

// One byte blended with one brush alpha: the mask holds before, and after is what it must hold
// once the quad is drawn.
struct BlendCase {
    int op;
    std::uint8_t before;
    std::uint8_t brush;
    std::uint8_t after;
};

TEST_F(MaskKernels, BlendOperationsSaturate) {
    const BlendCase cases[] = {
        {0, 200, 100, 255}, {0, 20, 100, 120},   // add, saturating at 255
        {2, 50, 100, 0},    {2, 200, 100, 100},  // reverse subtract, floored at 0
        {1, 50, 100, 50},   {1, 200, 100, 0},    // subtract: brush minus mask
        {3, 50, 100, 50},   {4, 50, 100, 100},   // min, max
    };
    for (const BlendCase& c : cases) {
        auto target = std::make_shared<RenderTexture>(4, 4);
        target->Fill(c.before);
        // Half of a 4 × 4 target is covered on each axis, so pixel (0, 0) is inside the quad and
        // pixel (3, 3) is not.
        Draw(target, Quads({{0, 0, 0.5f, 0.5f}}), Brush(c.brush, c.op));
        EXPECT_EQ(target->value(0, 0), c.after) << "op " << c.op << " on " << int(c.before);
        EXPECT_EQ(target->value(3, 3), c.before) << "outside the quad";
    }
}

TEST_F(MaskKernels, UnknownBlendOperationIsRefusedWithItsValue) {
    auto target = std::make_shared<RenderTexture>(4, 4);
    Draw(target, Quads({{0, 0, 1, 1}}), Brush(255, 7));
    // The refused draw must leave the target as it was, not fall back to some other operation.
    EXPECT_EQ(target->Sum(), 0u);
    EXPECT_TRUE(
        log.Contains("Shader \"Tracetint/MaskBrush\": _BlendOpValue 7 is not a blend operation (0 to 4)"));
}

TEST_F(MaskKernels, VertexColourScalesTheBrush) {
    auto target = std::make_shared<RenderTexture>(4, 4);
    // Red 1 times alpha 0.5 scales 255 to 127.5, which is rounded up to 128.
    Draw(target, Quads({{0, 0, 1, 1}}, Color(1, 0, 0, 0.5f)), Brush(255, 0));
    EXPECT_EQ(target->value(2, 2), 128);
    // With red at 0 nothing is drawn although green, blue and alpha are 1, so green and blue do
    // not make up for it.
    auto dark = std::make_shared<RenderTexture>(4, 4);
    Draw(dark, Quads({{0, 0, 1, 1}}, Color(0, 1, 1, 1)), Brush(255, 0));
    EXPECT_EQ(dark->Sum(), 0u);
}

TEST_F(MaskKernels, TextureCoordinatesPickTheBrushTexels) {
    auto brush = std::make_shared<Texture2D>(2, 1);
    brush->SetPixel32(0, 0, {255, 255, 255, 0});
    brush->SetPixel32(1, 0, {255, 255, 255, 255});
    auto material = std::make_shared<Material>(Shader::Find(MaskShaders::kBrush));
    material->SetMainTexture(brush);
    auto mesh = Quads({{0, 0, 1, 1}});
    auto target = std::make_shared<RenderTexture>(8, 1);
    Draw(target, mesh, material);
    // Only the order of the two ends is checked, so the test does not depend on how the texels
    // between them are blended.
    EXPECT_LT(target->value(0, 0), target->value(7, 0));
    // Mirrored coordinates mirror the stamp.
    mesh->SetUv({{1, 1}, {0, 1}, {0, 0}, {1, 0}});
    auto mirrored = std::make_shared<RenderTexture>(8, 1);
    Draw(mirrored, mesh, material);
    // The mirrored stamp must match byte for byte, read from the other end.
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(mirrored->value(x, 0), target->value(7 - x, 0));
}

TEST_F(MaskKernels, RotatedQuadIsDrawnPixelByPixelWithoutOverlap) {
    auto target = std::make_shared<RenderTexture>(32, 32);
    // The quad is centred on the origin, so it turns about its own middle and is then moved to the
    // middle of the target.
    auto turned = Matrix4x4::TRS({0.5f, 0.5f, 0}, Quaternion::Euler(0, 0, 30), {1, 1, 1});
    Draw(target, Quads({{-0.25f, -0.25f, 0.5f, 0.5f}}), Brush(100, 0), turned);
    std::uint64_t covered = target->Sum() / 100;
    EXPECT_EQ(target->Sum() % 100, 0u) << "no pixel drawn twice along the shared diagonal";
    // Turning keeps the area: a side of 0.5 is 16 of the 32 pixels, which makes 256. The margin of
    // 16 allows for pixels gained or lost along the slanted edges.
    EXPECT_NEAR(static_cast<double>(covered), 16.0 * 16.0, 16.0);
    EXPECT_EQ(target->value(16, 16), 100);
    EXPECT_EQ(target->value(0, 0), 0);
}

// The block path of a stamp and the triangle path give the same bytes: one rule places and samples
// both. The quad's triangles drawn as separate meshes cannot take the block path.
TEST_F(MaskKernels, AQuadDrawnAsTwoTrianglesWritesTheStampsBytes) {
    std::mt19937 random(3);
    auto brush = std::make_shared<Texture2D>(13, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x)
            brush->SetPixel32(x, y, {255, 255, 255, static_cast<std::uint8_t>(random())});
    auto material = std::make_shared<Material>(Shader::Find(MaskShaders::kBrush));
    material->SetMainTexture(brush);
    // The first rectangle lies inside with edges between pixel boundaries, from 10.3 to 35.7
    // across. The second hangs over the left and top edges, so clipping is compared on both paths
    // too.
    const Rect rects[] = {{10.3f / 64, 7.8f / 64, 25.4f / 64, 19.1f / 64}, {-0.1f, 0.55f, 0.37f, 0.6f}};
    for (const Rect& rect : rects) {
        auto quad = Quads({rect}, Color(0.8f, 1, 1, 0.7f));
        auto stamped = std::make_shared<RenderTexture>(64, 64),
             drawn = std::make_shared<RenderTexture>(64, 64);
        Draw(stamped, quad, material);
        // The two halves share the diagonal between corners 0 and 2 and go into one target. A
        // pixel on it must belong to exactly one of them, or it would be missed or blended twice
        // and differ from the stamp.
        for (std::vector<int> triangle : {std::vector<int>{0, 1, 2}, std::vector<int>{2, 3, 0}}) {
            auto half = Quads({rect}, Color(0.8f, 1, 1, 0.7f));
            half->SetTriangles(triangle);
            Draw(drawn, half, material);
        }
        // Two empty targets would also be equal, so this makes sure that something was drawn.
        ASSERT_GT(stamped->Sum(), 0u);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                ASSERT_EQ(drawn->value(x, y), stamped->value(x, y)) << x << "," << y;
    }
}

TEST_F(MaskKernels, StampsHangingOverTheEdgeAreClipped) {
    auto target = std::make_shared<RenderTexture>(10, 10);
    // On ten pixels the first quad spans -3 to 3 across and 8 to 14 upwards, which leaves 3
    // columns and 2 rows. The second lies wholly outside.
    Draw(target, Quads({{-0.3f, 0.8f, 0.6f, 0.6f}, {5, 5, 1, 1}}), Brush(255, 0));
    EXPECT_EQ(target->Sum(), 3u * 2u * 255u);
    // Far outside and non-finite positions draw nothing and never fault.
    Draw(target, Quads({{1e30f, 0, 1e30f, 1}, {std::nanf(""), 0, 1, 1}}), Brush(255, 0));
    EXPECT_EQ(target->Sum(), 3u * 2u * 255u);
}

TEST_F(MaskKernels, ProgressIsTheRoundedMeanInEightBitSteps) {
    auto mask = std::make_shared<RenderTexture>(16, 16);
    mask->Fill(0);
    EXPECT_EQ(Measure(Progress(mask)), 0);
    mask->row(0)[0] = 255;  // 1/256 of the mask: mean 0.996 steps rounds to 1
    // Pixels written through row() must be reported with a rectangle of x, y, width and height, so
    // that the sums kept for the mask take them in.
    mask->MarkChanged({0, 0, 1, 1});
    EXPECT_EQ(Measure(Progress(mask)), 1);
    mask->Fill(255);
    EXPECT_EQ(Measure(Progress(mask)), 255);
    mask->row(3)[3] = 0;  // one pixel short of full is no longer exactly 1
    mask->MarkChanged({3, 3, 1, 1});
    // 255 pixels of 255 make 65025, and divided by 256 pixels that is 254.004, which rounds to
    // 254.
    EXPECT_EQ(Measure(Progress(mask)), 254);
}

TEST_F(MaskKernels, CutOffProgressCountsOnlyWhereTheSurfaceShows) {
    auto mask = std::make_shared<RenderTexture>(4, 4);
    // Twice the mask's size on each axis, so four surface pixels lie over each mask pixel.
    auto surface = std::make_shared<Texture2D>(8, 8);  // left half transparent
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            surface->SetPixel32(x, y, {0, 0, 0, static_cast<std::uint8_t>(x < 4 ? 0 : 9)});
    // Surface pixel (1, 7) lies over mask pixel (0, 3), which holds 0: it raises the count without
    // adding to the sum.
    surface->SetPixel32(1, 7, {0, 0, 0, 1});  // one visible pixel makes its mask pixel count
    mask->Fill(0);
    for (int y = 0; y < 4; ++y) {
        mask->row(y)[2] = mask->row(y)[3] = 255;
        mask->MarkChanged({2, y, 2, 1});
    }
    auto progress = Progress(mask, MaskShaders::kProgressCutOff);
    progress->SetTexture("_SourceTex", surface);
    // Eight full pixels and one empty one count: 2040 / 9 is 226.7, rounded to 227. Adding half
    // the divisor, here 9 of 18, does the rounding in integers.
    EXPECT_EQ(Measure(progress), static_cast<std::uint8_t>((2 * 8 * 255 + 9) / 18));
    // The plain reduction divides the same 2040 by all 16 pixels, and 127.5 rounds up to 128.
    EXPECT_EQ(Measure(Progress(mask)), 128);
    // A changed surface image is picked up through its version.
    surface->Fill({0, 0, 0, 0});
    EXPECT_EQ(Measure(progress), 128) << "nothing shows: every pixel counts";
    // Without a source image it measures like the plain reduction.
    EXPECT_EQ(Measure(Progress(mask, MaskShaders::kProgressCutOff)), 128);
}

TEST_F(MaskKernels, ProgressWithoutAMaskIsAnError) {
    auto material = std::make_shared<Material>(Shader::Find(MaskShaders::kProgress));
    EXPECT_EQ(Measure(material), 0);
    EXPECT_TRUE(log.Contains("Shader \"Tracetint/MaskProgress\": _MainTex is not set to a render texture"));
}

TEST_F(MaskKernels, IncrementalSumsEqualFullPassesAfterRandomWrites) {
    std::mt19937 random(7);
    auto mask = std::make_shared<RenderTexture>(77, 45);  // partial tiles on both edges
    auto surface = std::make_shared<Texture2D>(154, 90);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 154; ++x)
            surface->SetPixel32(x, y,
                                {0, 0, 0, static_cast<std::uint8_t>((x * x + y * 3) % 5 == 0 ? 255 : 0)});
    mask->Fill(30);
    for (int round = 0; round < 200; ++round) {
        int x = static_cast<int>(random() % 77), y = static_cast<int>(random() % 45);
        int w = 1 + static_cast<int>(random() % 20), h = 1 + static_cast<int>(random() % 20);
        // Cuts the block at the mask's edge: x = 70 with width 20 ends at 77 instead of 90. It is
        // never empty, since its first pixel lies inside.
        RectInt r = RectInt::Intersect({x, y, w, h}, {0, 0, 77, 45});
        auto value = static_cast<std::uint8_t>(random());
        for (int yy = r.yMin(); yy < r.yMax(); ++yy) {
            for (int xx = r.xMin(); xx < r.xMax(); ++xx)
                mask->row(yy)[xx] = value;
        }
        mask->MarkChanged(r);
        // Checking only some rounds lets several changes pile up before a sum is asked for. The
        // covered sum is asked for every fifth round, so the two checks meet every fifteenth.
        if (round % 3 == 0) {
            std::uint64_t naive = 0;
            for (int yy = 0; yy < 45; ++yy) {
                for (int xx = 0; xx < 77; ++xx)
                    naive += mask->value(xx, yy);
            }
            // The pixel loop is the yardstick for both the kept sum and the full pass, so the two
            // cannot agree on a shared mistake.
            ASSERT_EQ(mask->Sum(), naive) << "round " << round;
            ASSERT_EQ(mask->FullSum(), naive);
        }
        if (round % 5 == 0) {
            RenderTexture::CoveredSum covered = mask->SumCovered(surface);
            std::uint64_t sum = 0, count = 0;
            for (int yy = 0; yy < 45; ++yy) {
                for (int xx = 0; xx < 77; ++xx) {
                    // A mask pixel counts as soon as one of its 2 × 2 surface pixels has an alpha
                    // other than 0.
                    bool shows = false;
                    for (int sy = 2 * yy; sy < 2 * yy + 2; ++sy) {
                        for (int sx = 2 * xx; sx < 2 * xx + 2; ++sx)
                            shows |= surface->GetPixel32(sx, sy).a != 0;
                    }
                    if (!shows)
                        continue;
                    sum += mask->value(xx, yy);
                    ++count;
                }
            }
            ASSERT_EQ(covered.sum, sum) << "round " << round;
            ASSERT_EQ(covered.count, count);
        }
    }
}

}  // namespace
