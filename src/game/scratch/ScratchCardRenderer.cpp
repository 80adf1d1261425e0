#include "game/scratch/ScratchCardRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GL.h"
#include "engine/Graphics.h"
#include "engine/Material.h"
#include "engine/Matrix4x4.h"
#include "engine/RenderTexture.h"
#include "game/scratch/MeshGenerator.h"
#include "game/scratch/ScratchCard.h"

namespace game {

using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kGrowDelay = 0.04f;
constexpr float kGrowth[] = {1.2f, 1.4f, 1.6f};

// Image pixels to mask pixels, truncated; a missing or broken size gives an empty mask.
int MaskSize(float imagePixels, int quality) {
    float size = imagePixels / static_cast<float>(quality);
    return size >= 1.0f && size < static_cast<float>(std::numeric_limits<int>::max()) ? static_cast<int>(size)
                                                                                      : 0;
}

// A quad's corners from the top left, clockwise.
void AppendCorners(std::vector<Vector3>& vertices, const Rect& r) {
    vertices.insert(
        vertices.end(),
        {{r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}, {r.xMin(), r.yMin(), 0}});
}

}  // namespace

ScratchCardRenderer::ScratchCardRenderer(ScratchCard& card)
    : scratchCard(card),
      meshHole(MeshGenerator::GenerateQuad(Vector3::zero(), Vector3::zero())),
      commandBuffer("ScratchCardRenderer"),
      localBounds({0.5f, 0.5f, 0.0f}, {1.0f, 1.0f, 0.0f}) {}

void ScratchCardRenderer::CreateRenderTexture() {
    const int q = static_cast<int>(scratchCard.RenderTextureQuality);
    auto mask = std::make_shared<engine::RenderTexture>(MaskSize(imageSize.x, q), MaskSize(imageSize.y, q), 0,
                                                        engine::RenderTextureFormat::ARGB32);
    scratchCard.RenderTexture = mask;
    if (scratchCard.ScratchSurface)
        scratchCard.ScratchSurface->SetTexture("_MaskTex", mask);
    if (scratchCard.Progress) {
        scratchCard.Progress->SetTexture("_MainTex", mask);
        if (scratchCard.Progress->HasProperty("_SourceTex")) {
            scratchCard.Progress->SetTexture("_SourceTex", scratchCard.ScratchSurface
                                                               ? scratchCard.ScratchSurface->mainTexture()
                                                               : nullptr);
        }
    }
    rti = engine::RenderTargetIdentifier(mask);
}

void ScratchCardRenderer::FillRenderTextureWithColor(Color color) {
    commandBuffer.Clear();
    commandBuffer.SetRenderTarget(rti);
    commandBuffer.ClearRenderTarget(false, true, color);
    engine::Graphics::ExecuteCommandBuffer(commandBuffer);
}

bool ScratchCardRenderer::BrushRect(Vector2 c, float m, Rect& rect) const {
    engine::TexturePtr brush = scratchCard.Eraser ? scratchCard.Eraser->mainTexture() : nullptr;
    if (!brush)
        return false;
    const float w = static_cast<float>(brush->width()), h = static_cast<float>(brush->height());
    const Vector2 b = scratchCard.BrushScale, i = imageSize;
    rect = {(c.x - w * 0.5f * b.x * m) / i.x, (c.y - h * 0.5f * b.y * m) / i.y, b.x * w * m / i.x,
            b.y * h * m / i.y};
    return true;
}

bool ScratchCardRenderer::IsInBounds(Rect rect) const {
    const Vector3 corners[] = {{rect.xMin(), rect.yMax(), 0},
                               {rect.xMax(), rect.yMax(), 0},
                               {rect.xMin(), rect.yMin(), 0},
                               {rect.xMax(), rect.yMin(), 0}};
    for (const Vector3& corner : corners) {
        if (localBounds.Contains(corner))
            return true;
    }
    return false;
}

void ScratchCardRenderer::Draw(const engine::MeshPtr& mesh) {
    engine::GL::LoadOrtho();
    commandBuffer.Clear();
    commandBuffer.SetRenderTarget(rti);
    commandBuffer.DrawMesh(mesh, engine::Matrix4x4::identity(), scratchCard.Eraser);
    engine::Graphics::ExecuteCommandBuffer(commandBuffer);
    IsScratched = true;
}

void ScratchCardRenderer::DefaultScratchHole1(Vector2 position) {
    DefaultScratchHole(position, 1.0f);
}

void ScratchCardRenderer::DefaultScratchHole(Vector2 position, float multiplier) {
    Rect rect;
    if (!meshHole || !BrushRect(position, multiplier, rect) || !IsInBounds(rect))
        return;
    std::vector<Vector3> corners;
    corners.reserve(4);
    AppendCorners(corners, rect);
    meshHole->SetVertices(std::move(corners));
    Draw(meshHole);
}

void ScratchCardRenderer::ScratchLine1(Vector2 startPosition, Vector2 endPosition) {
    ScratchLine(startPosition, endPosition, 1.0f);
}

void ScratchCardRenderer::ScratchLine(Vector2 startPosition, Vector2 endPosition, float multiplier) {
    const float length = (endPosition - startPosition).magnitude();
    if (!(length < static_cast<float>(std::numeric_limits<int>::max())))
        return;  // broken positions
    const int n = static_cast<int>(length) / static_cast<int>(scratchCard.RenderTextureQuality);
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<int> triangles;
    std::vector<Vector2> uv;
    if (n >= 1) {
        // One allocation per list for lines of ordinary length; a wild jump grows the lists only by
        // the quads that fall inside the mask.
        const auto quads = std::min<std::size_t>(static_cast<std::size_t>(n), 4096);
        vertices.reserve(4 * quads);
        colors.reserve(4 * quads);
        triangles.reserve(6 * quads);
        uv.reserve(4 * quads);
        const Vector2 step = (endPosition - startPosition) / static_cast<float>(n);
        for (int i = 0; i < n; ++i) {
            Rect rect;
            if (!BrushRect(startPosition + step * static_cast<float>(i), multiplier, rect) ||
                !IsInBounds(rect))
                continue;
            const int k = static_cast<int>(vertices.size()) / 4;
            AppendCorners(vertices, rect);
            colors.insert(colors.end(), 4, Color::white());
            triangles.insert(triangles.end(), {4 * k, 4 * k + 1, 4 * k + 2, 4 * k + 2, 4 * k + 3, 4 * k});
            uv.insert(uv.end(), {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
        }
    }
    if (vertices.empty())
        return;
    if (meshLine) {
        meshLine->Clear(false);
    } else {
        meshLine = std::make_shared<engine::Mesh>();
    }
    meshLine->SetVertices(std::move(vertices));
    meshLine->SetUv(std::move(uv));
    meshLine->SetTriangles(std::move(triangles));
    meshLine->SetColors(std::move(colors));
    Draw(meshLine);
}

engine::Routine ScratchCardRenderer::Filling(Vector2 position) {
    for (float growth : kGrowth) {
        co_await engine::WaitForSeconds{kGrowDelay};
        DefaultScratchHole(position, growth);
    }
}

engine::Routine ScratchCardRenderer::FillingScratchLine(Vector2 startPosition, Vector2 endPosition) {
    for (float growth : kGrowth) {
        co_await engine::WaitForSeconds{kGrowDelay};
        ScratchLine(startPosition, endPosition, growth);
    }
}

void ScratchCardRenderer::Release() {
    commandBuffer.Release();
    meshHole.reset();
    meshLine.reset();
}

}  // namespace game
