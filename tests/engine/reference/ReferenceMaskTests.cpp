/*
 * Runs the same fills and stamps through the device's shaders and through a plain reference mask,
 * then demands equal results. A Pair owns both masks and sends each operation to the two of them,
 * the device side by way of a command buffer. After a step, the two progress values and then the
 * bytes of the mask are compared without tolerance. Positions are in units of the whole mask, 0 to
 * 1, which is why the tests call GL::LoadOrtho before they draw. The generators have fixed seeds.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "engine/CommandBuffer.h"
#include "engine/GL.h"
#include "engine/Graphics.h"
#include "engine/Material.h"
#include "engine/Matrix4x4.h"
#include "engine/QuadMeshes.h"
#include "engine/Quaternion.h"
#include "engine/RenderTexture.h"
#include "engine/Shader.h"
#include "engine/reference/ReferenceMask.h"
#include "engine/shaders/MaskShaders.h"

using namespace engine;

namespace {

// The device and the plain floating-point implementation, fed the same stamps.
class Pair {
  public:
    // The parameter brush is the stamp's texture and brush_ the material that draws with it. The
    // mask serves as target for the stamps and as main texture for both progress materials, so a
    // measurement reads what the stamps have just written.
    Pair(int width, int height, std::shared_ptr<Texture2D> brush, std::shared_ptr<Texture2D> surface)
        : mask_(std::make_shared<RenderTexture>(width, height)),
          reference_(width, height),
          brush_(std::make_shared<Material>(Shader::Find(MaskShaders::kBrush))),
          progress_(std::make_shared<Material>(Shader::Find(MaskShaders::kProgress))),
          cutOff_(std::make_shared<Material>(Shader::Find(MaskShaders::kProgressCutOff))),
          surface_(std::move(surface)),
          quad_(std::make_shared<Mesh>()),
          pixel_(std::make_shared<RenderTexture>(1, 1)) {
        brush_->SetMainTexture(brush);
        progress_->SetMainTexture(mask_);
        cutOff_->SetMainTexture(mask_);
        // The parameter was moved from in the initialiser list and is empty by now, so the member
        // has to be used.
        cutOff_->SetTexture("_SourceTex", surface_);
        quad_->SetVertices({{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}});
        quad_->SetTriangles({0, 1, 2, 2, 3, 0});
        // Only the device's mask is cleared here. A comparison made before any Fill therefore
        // counts on the reference starting at 0 too.
        mask_->Fill(0);
    }

    // Both sides get the same float and turn it into a byte by themselves, so the rounding of that
    // step is compared as well.
    void Fill(float value) {
        CommandBuffer buffer("fill");
        buffer.SetRenderTarget(mask_);
        buffer.ClearRenderTarget(false, true, Color(value, value, value, value));
        Graphics::ExecuteCommandBuffer(buffer);
        reference_.Fill(value);
    }

    // One line's worth of stamps drawn as one mesh, as the scratch renderer does.
    void Stamp(const std::vector<Rect>& rects, int op, Color color) {
        // The reference takes the rectangles one after another, while the device gets them all in
        // one mesh. Where they overlap, the single draw must build up the same bytes as the
        // separate stamps.
        for (const Rect& r : rects) {
            reference_.Stamp(*brush_->GetTexture2D("_MainTex"), r, static_cast<kernels::BlendOp>(op), color);
        }
        auto mesh = testsupport::QuadMesh(rects, color);
        // The material keeps its operation from one draw to the next, so it is set before each of
        // them. The number is the same one that is cast to BlendOp for the reference.
        brush_->SetInt("_BlendOpValue", op);
        CommandBuffer buffer("stamp");
        buffer.SetRenderTarget(mask_);
        buffer.DrawMesh(mesh, Matrix4x4::identity(), brush_);
        Graphics::ExecuteCommandBuffer(buffer);
    }

    // One quad turned by a transform, drawn by the device as the transform places it; the reference
    // gets the same corners, placed by its own rule.
    void StampTurned(Rect rect, const Matrix4x4& turn, int op) {
        // The mesh is built without naming a colour, so the white passed on for the reference has
        // to match the default of QuadMesh.
        StampQuad(testsupport::QuadMesh({rect}), turn, op, Color::white());
    }

    // A one-quad mesh in the renderer's layout, in one colour, drawn by the device as it stands.
    void StampQuad(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& matrix, int op, Color color) {
        // Vertices and texture coordinates are paired by index, and the transformed position loses
        // its z. The mesh must therefore hold at least four of each, in the order the reference
        // expects.
        std::array<ReferenceMask::Corner, 4> corners;
        for (int i = 0; i < 4; ++i) {
            Vector3 at = matrix.MultiplyPoint3x4(mesh->vertices()[static_cast<std::size_t>(i)]);
            corners[static_cast<std::size_t>(i)] = {{at.x, at.y}, mesh->uv()[static_cast<std::size_t>(i)]};
        }
        // The colour argument reaches the reference only. The device reads the colours stored in
        // the mesh, so a caller has to pass the one the mesh carries.
        reference_.StampQuad(*brush_->GetTexture2D("_MainTex"), corners, static_cast<kernels::BlendOp>(op),
                             color);
        brush_->SetInt("_BlendOpValue", op);
        CommandBuffer buffer("quad");
        buffer.SetRenderTarget(mask_);
        buffer.DrawMesh(mesh, matrix, brush_);
        Graphics::ExecuteCommandBuffer(buffer);
    }
    // Counts the pixels that are not 0. That equals the number of pixels drawn only if the mask
    // started at 0 and each drawn pixel received something above 0.
    std::uint64_t Covered() const {
        std::uint64_t covered = 0;
        for (int y = 0; y < mask_->height(); ++y)
            for (int x = 0; x < mask_->width(); ++x)
                covered += mask_->value(x, y) != 0;
        return covered;
    }

    // Draws the unit quad over a target of one pixel, so the shader's whole result is a single
    // byte, returned as a fraction of 255. The clear beforehand keeps an earlier measurement from
    // being read again if the draw writes nothing.
    float Measure(const std::shared_ptr<Material>& material) {
        CommandBuffer buffer("measure");
        buffer.SetRenderTarget(pixel_);
        buffer.ClearRenderTarget(false, true, Color::clear());
        buffer.DrawMesh(quad_, Matrix4x4::identity(), material);
        Graphics::ExecuteCommandBuffer(buffer);
        return pixel_->value(0, 0) / 255.0f;
    }

    // The floats can be compared exactly because the measured one is a byte divided by 255; the
    // reference has to land on the same step. A failed ASSERT leaves this function but not the
    // calling test, so the step number tells later failures apart.
    void ExpectAgreement(int step) {
        ASSERT_EQ(Measure(progress_), reference_.Progress()) << "step " << step;
        ASSERT_EQ(Measure(cutOff_), reference_.CutOffProgress(*surface_)) << "step " << step;
        for (int y = 0; y < mask_->height(); ++y)
            for (int x = 0; x < mask_->width(); ++x)
                ASSERT_EQ(mask_->value(x, y), reference_.value(x, y)) << x << "," << y << " step " << step;
    }

  private:
    std::shared_ptr<RenderTexture> mask_;
    ReferenceMask reference_;
    std::shared_ptr<Material> brush_, progress_, cutOff_;
    std::shared_ptr<Texture2D> surface_;
    std::shared_ptr<Mesh> quad_;
    std::shared_ptr<RenderTexture> pixel_;
};

// Draws white pixels with random alpha, of which about one in transparentOneIn is forced to 0. The
// divisor must not be 0, and a random byte may come out as 0 as well.
std::shared_ptr<Texture2D> NoisyTexture(int w, int h, std::mt19937& random, int transparentOneIn) {
    auto texture = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto a = static_cast<std::uint8_t>(
                random() % static_cast<unsigned>(transparentOneIn) == 0 ? 0 : random());
            texture->SetPixel32(x, y, {255, 255, 255, a});
        }
    return texture;
}

// The brush is square with the given side, and surfaceScale is the number of surface pixels per
// mask pixel along each axis: a 50 × 37 mask with scale 2 gets a 100 × 74 surface.
struct Sizes {
    int maskW, maskH, brush, surfaceScale;
};

TEST(ReferenceAgreement, RandomStampSequencesGiveTheSameMaskAndProgress) {
    GL::LoadOrtho();
    const Sizes sizes[] = {{64, 64, 64, 1}, {50, 37, 16, 2}, {128, 32, 9, 4}};
    std::mt19937 random(2024);
    for (const Sizes& s : sizes) {
        SCOPED_TRACE(::testing::Message() << s.maskW << "x" << s.maskH);
        auto surface = NoisyTexture(s.maskW * s.surfaceScale, s.maskH * s.surfaceScale, random, 3);
        Pair pair(s.maskW, s.maskH, NoisyTexture(s.brush, s.brush, random, 4), surface);
        // Positions from -0.2 to 1.2 let stamps hang over the edges of the mask or miss it
        // altogether.
        std::uniform_real_distribution<float> at(-0.2f, 1.2f), size(0.01f, 0.6f), shade(0.0f, 1.0f);
        // Repeats act as weights: operation 0 is picked three times in eight on average, operation
        // 2 twice and the others once.
        const int ops[] = {0, 0, 0, 2, 2, 1, 3, 4};
        for (int step = 0; step < 120; ++step) {
            // Refills at steps 39, 79 and 119, ahead of that step's stamps, so that later stamps
            // start from an even shade instead of a mask worn towards its limits.
            if (step % 40 == 39)
                pair.Fill(shade(random));
            std::vector<Rect> line;
            int quads = 1 + static_cast<int>(random() % 6);
            float w = size(random), h = size(random), x = at(random), y = at(random);
            for (int q = 0; q < quads; ++q)
                line.push_back({x + q * 0.013f, y - q * 0.007f, w, h});
            // Steps 0, 7, 14 and so on use a random red and alpha; the others draw the brush at
            // full strength.
            Color color = step % 7 == 0 ? Color(shade(random), 1, 1, shade(random)) : Color::white();
            pair.Stamp(line, ops[random() % 8], color);
            pair.ExpectAgreement(step);
        }
    }
}

// A 25 × 25 pixel quad whose edges run through pixel centres, turned about its centre (the turn's
// rounding errors put corners either side of those centres): each quarter turn covers the same 625
// pixels, and every turn (the quarter turns take the block path, the others the triangle path)
// writes exactly the reference's bytes.
TEST(ReferenceAgreement, TurnedQuadsAgreeWithTheReferenceAndQuarterTurnsCoverTheSamePixels) {
    GL::LoadOrtho();
    std::mt19937 random(17);
    auto brush = std::make_shared<Texture2D>(16, 16);  // no transparent texels: every pixel drawn shows
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            brush->SetPixel32(x, y, {255, 255, 255, static_cast<std::uint8_t>(1 + random() % 255)});
    // The rectangle is centred on the origin so that the turn happens about its own middle before
    // it is moved. Unturned it spans 30 ± 12.5 pixels across, from 17.5 to 42.5, and 16.5 to 41.5
    // upwards.
    const Rect rect{-12.5f / 64, -12.5f / 64, 25.0f / 64, 25.0f / 64};
    const Vector3 centre{30.0f / 64, 29.0f / 64, 0};
    for (float degrees : {0.0f, 90.0f, 180.0f, 270.0f, 30.0f, 45.0f, 123.4f}) {
        SCOPED_TRACE(::testing::Message() << degrees << " degrees");
        // A new pair for each angle starts from an empty mask, so the count below sees this quad
        // alone.
        Pair pair(64, 64, brush, NoisyTexture(64, 64, random, 2));
        pair.StampTurned(rect, Matrix4x4::TRS(centre, Quaternion::Euler(0, 0, degrees), {1, 1, 1}), 0);
        pair.ExpectAgreement(0);
        // Multiples of 90 are exact as floats, so the remainder is exactly 0 for the four quarter
        // turns. The other angles are held to agreement only.
        if (std::fmod(degrees, 90.0f) == 0.0f) {
            EXPECT_EQ(pair.Covered(), 625u);
        }
    }
}

// The device keeps what it worked out from the last quad's coordinates and colours: one mesh drawn
// again after each change of them (mirrored, a part of the brush, another colour) uses the new ones.
TEST(ReferenceAgreement, AQuadDrawnAgainAfterItsCoordinatesOrColourChangeUsesTheNewOnes) {
    GL::LoadOrtho();
    std::mt19937 random(77);
    Pair pair(48, 40, NoisyTexture(12, 12, random, 4), NoisyTexture(48, 40, random, 3));
    auto mesh = testsupport::QuadMesh({{0.2f, 0.3f, 0.45f, 0.4f}});
    const std::vector<Vector2> coordinates[] = {{{0, 1}, {1, 1}, {1, 0}, {0, 0}},
                                                {{1, 1}, {0, 1}, {0, 0}, {1, 0}},
                                                {{0, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}}};
    const Color colors[] = {Color::white(), Color(0.5f, 0, 0, 1), Color(1, 1, 1, 0.25f)};
    // Nine steps pair each set of coordinates with each colour: step 4, for instance, takes the
    // mirrored set and the second colour. The coordinates change at every step and the colour at
    // every third, always on the same mesh object, and the refill keeps the steps from adding up.
    for (int step = 0; step < 9; ++step) {
        mesh->SetUv(coordinates[step % 3]);
        mesh->SetColors(std::vector<Color>(4, colors[step / 3]));
        pair.Fill(0.0f);
        pair.StampQuad(mesh, Matrix4x4::identity(), 0, colors[step / 3]);
        pair.ExpectAgreement(step);
    }
}

TEST(ReferenceAgreement, StampsTooLargeToKeepAgreeToo) {
    GL::LoadOrtho();
    std::mt19937 random(5);
    Pair pair(64, 64, NoisyTexture(16, 16, random, 5), NoisyTexture(64, 64, random, 2));
    // A side of 40 mask widths makes the stamp 2560 pixels wide, of which 64 are visible.
    pair.Stamp({{-10, -10, 40, 40}}, 0, Color::white());
    pair.ExpectAgreement(0);
    // Starts 20 widths to the left and is 21 wide, so its right edge falls exactly on the mask's
    // right edge. It takes away from what the first stamp left, at half strength.
    pair.Stamp({{-20, -3, 21, 25}}, 2, Color(1, 1, 1, 0.5f));
    pair.ExpectAgreement(1);
}

}  // namespace
