#include <gtest/gtest.h>

#include <random>

#include "engine/CommandBuffer.h"
#include "engine/GL.h"
#include "engine/Graphics.h"
#include "engine/Material.h"
#include "engine/QuadMeshes.h"
#include "engine/RenderTexture.h"
#include "engine/Shader.h"
#include "engine/reference/ReferenceMask.h"
#include "engine/shaders/MaskShaders.h"

using namespace engine;

namespace {

// The device and the plain floating-point implementation, fed the same stamps.
class Pair {
  public:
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
        cutOff_->SetTexture("_SourceTex", surface_);
        quad_->SetVertices({{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}});
        quad_->SetTriangles({0, 1, 2, 2, 3, 0});
        mask_->Fill(0);
    }

    void Fill(float value) {
        CommandBuffer buffer("fill");
        buffer.SetRenderTarget(mask_);
        buffer.ClearRenderTarget(false, true, Color(value, value, value, value));
        Graphics::ExecuteCommandBuffer(buffer);
        reference_.Fill(value);
    }

    // One line's worth of stamps drawn as one mesh, as the scratch renderer does.
    void Stamp(const std::vector<Rect>& rects, int op, Color color) {
        for (const Rect& r : rects) {
            reference_.Stamp(*brush_->GetTexture2D("_MainTex"), r, static_cast<kernels::BlendOp>(op), color);
        }
        auto mesh = testsupport::QuadMesh(rects, color);
        brush_->SetInt("_BlendOpValue", op);
        CommandBuffer buffer("stamp");
        buffer.SetRenderTarget(mask_);
        buffer.DrawMesh(mesh, Matrix4x4::identity(), brush_);
        Graphics::ExecuteCommandBuffer(buffer);
    }

    float Measure(const std::shared_ptr<Material>& material) {
        CommandBuffer buffer("measure");
        buffer.SetRenderTarget(pixel_);
        buffer.ClearRenderTarget(false, true, Color::clear());
        buffer.DrawMesh(quad_, Matrix4x4::identity(), material);
        Graphics::ExecuteCommandBuffer(buffer);
        return pixel_->value(0, 0) / 255.0f;
    }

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
        std::uniform_real_distribution<float> at(-0.2f, 1.2f), size(0.01f, 0.6f), shade(0.0f, 1.0f);
        const int ops[] = {0, 0, 0, 2, 2, 1, 3, 4};
        for (int step = 0; step < 120; ++step) {
            if (step % 40 == 39)
                pair.Fill(shade(random));
            std::vector<Rect> line;
            int quads = 1 + static_cast<int>(random() % 6);
            float w = size(random), h = size(random), x = at(random), y = at(random);
            for (int q = 0; q < quads; ++q)
                line.push_back({x + q * 0.013f, y - q * 0.007f, w, h});
            Color color = step % 7 == 0 ? Color(shade(random), 1, 1, shade(random)) : Color::white();
            pair.Stamp(line, ops[random() % 8], color);
            pair.ExpectAgreement(step);
        }
    }
}

TEST(ReferenceAgreement, StampsTooLargeToKeepAgreeToo) {
    GL::LoadOrtho();
    std::mt19937 random(5);
    Pair pair(64, 64, NoisyTexture(16, 16, random, 5), NoisyTexture(64, 64, random, 2));
    pair.Stamp({{-10, -10, 40, 40}}, 0, Color::white());
    pair.ExpectAgreement(0);
    pair.Stamp({{-20, -3, 21, 25}}, 2, Color(1, 1, 1, 0.5f));
    pair.ExpectAgreement(1);
}

}  // namespace
