/*
 * Stamps a brush texture into a card's mask, as one quad or as a row of quads along a line.
 * Positions arrive in surface image pixels; BrushRect turns each into a rectangle where 0 to 1
 * spans the mask, IsInBounds filters it, and Draw runs the mesh with the Eraser material. Fills
 * and stamps share one command buffer, and recorded tells Draw whether the buffer still holds its
 * commands. The image size must be set before CreateRenderTexture, which in turn must precede
 * fills and stamps because it supplies their target.
 */
#include "game/scratch/ScratchCardRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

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
    // 513 pixels at quality 2 give 256.5, truncated to 256. NaN fails both comparisons and ends up
    // as 0.
    float size = imagePixels / static_cast<float>(quality);
    return size >= 1.0f && size < static_cast<float>(std::numeric_limits<int>::max()) ? static_cast<int>(size)
                                                                                      : 0;
}

// A quad's corners from the top left, clockwise.
void WriteCorners(Vector3* corners, const Rect& r) {
    corners[0] = {r.xMin(), r.yMax(), 0};
    corners[1] = {r.xMax(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMin(), 0};
    corners[3] = {r.xMin(), r.yMin(), 0};
}

}  // namespace

// The hole quad starts with zero size because each stamp overwrites its corners; its texture
// coordinates, triangles and colours stay as generated.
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
    // The recorded commands still target the previous mask, so the next Draw has to record them
    // anew.
    recorded = {};
}

void ScratchCardRenderer::FillRenderTextureWithColor(Color color) {
    // The buffer is about to hold a clear instead of a stamp; without this reset the next Draw
    // could run the clear again.
    recorded = {};
    commandBuffer.Clear();
    commandBuffer.SetRenderTarget(rti);
    commandBuffer.ClearRenderTarget(false, true, color);
    engine::Graphics::ExecuteCommandBuffer(commandBuffer);
}

bool ScratchCardRenderer::BrushRect(Vector2 c, float m, Rect& rect) const {
    if (!scratchCard.Eraser)
        return false;
    const engine::Material& eraser = *scratchCard.Eraser;
    // The brush's size is cached per texture version, which saves a texture lookup for each stamp
    // of a line.
    if (eraser.texturesVersion() != brushSize.texturesVersion) {
        const engine::Texture* brush = eraser.GetTexture(engine::Material::MainTexID()).get();
        brushSize = {eraser.texturesVersion(), brush != nullptr,
                     brush ? static_cast<float>(brush->width()) : 0.0f,
                     brush ? static_cast<float>(brush->height()) : 0.0f};
    }
    if (!brushSize.present)
        return false;
    const float w = brushSize.width, h = brushSize.height;
    const Vector2 b = scratchCard.BrushScale, i = imageSize;
    // The multiplier grows the rectangle about its centre: a 20 pixel brush at x 100 of a 200
    // pixel image spans 0.45 to 0.55, and at multiplier 1.2 it spans 0.44 to 0.56.
    rect = {(c.x - w * 0.5f * b.x * m) / i.x, (c.y - h * 0.5f * b.y * m) / i.y, b.x * w * m / i.x,
            b.y * h * m / i.y};
    return true;
}

bool ScratchCardRenderer::IsInBounds(const Rect& rect) const {
    // Some corner of the rectangle (at z 0) lies in the closed bounds: one of its two x and one of its
    // two y lie in their ranges.
    const Vector3 lo = localBounds.min(), hi = localBounds.max();
    auto within = [](float v, float from, float to) { return v >= from && v <= to; };
    return within(0.0f, lo.z, hi.z) && (within(rect.xMin(), lo.x, hi.x) || within(rect.xMax(), lo.x, hi.x)) &&
           (within(rect.yMin(), lo.y, hi.y) || within(rect.yMax(), lo.y, hi.y));
}

void ScratchCardRenderer::Draw(const engine::MeshPtr& mesh) {
    // The orthographic projection maps 0 to 1 onto the whole target, matching the rectangles from
    // BrushRect, so the mesh needs no transform of its own.
    engine::GL::LoadOrtho();
    // Recorded again only when what it draws changes: executing the same two commands is the stamp.
    if (recorded.mesh != mesh.get() || recorded.material != scratchCard.Eraser.get()) {
        commandBuffer.Clear();
        commandBuffer.SetRenderTarget(rti);
        commandBuffer.DrawMesh(mesh, engine::Matrix4x4::identity(), scratchCard.Eraser);
        recorded = {mesh.get(), scratchCard.Eraser.get()};
    }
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
    // The corners are edited in place, so the mesh stays the same object and Draw can reuse its
    // recorded commands.
    std::span<Vector3> corners = meshHole->EditVertices();
    if (corners.size() != 4)
        return;  // someone emptied the quad through holeMesh()
    WriteCorners(corners.data(), rect);
    Draw(meshHole);
}

void ScratchCardRenderer::ScratchLine1(Vector2 startPosition, Vector2 endPosition) {
    ScratchLine(startPosition, endPosition, 1.0f);
}

void ScratchCardRenderer::ScratchLine(Vector2 startPosition, Vector2 endPosition, float multiplier) {
    const float length = (endPosition - startPosition).magnitude();
    // The negated comparison also catches a NaN length, which must not reach the integer cast
    // below.
    if (!(length < static_cast<float>(std::numeric_limits<int>::max())))
        return;  // broken positions
    // About one stamp per mask pixel: length 10 at quality 2 gives 5 stamps, 2 image pixels apart.
    // The end point itself is not stamped; the next segment of the stroke starts there. A line
    // shorter than the quality value gives 0 and draws nothing.
    const int n = static_cast<int>(length) / static_cast<int>(scratchCard.RenderTextureQuality);
    // The lists keep their storage from line to line, so a line allocates only when it is the longest yet.
    lineVertices.clear();
    if (n >= 1) {
        const Vector2 step = (endPosition - startPosition) / static_cast<float>(n);
        for (int i = 0; i < n; ++i) {
            Rect rect;
            if (!BrushRect(startPosition + step * static_cast<float>(i), multiplier, rect) ||
                !IsInBounds(rect))
                continue;
            lineVertices.resize(lineVertices.size() + 4);
            WriteCorners(lineVertices.data() + lineVertices.size() - 4, rect);
        }
    }
    if (lineVertices.empty())
        return;
    LayOutLineQuads(lineVertices.size() / 4);
    if (!meshLine)
        meshLine = std::make_shared<engine::Mesh>();
    // Emptied first so that old triangle indices cannot point past a shorter vertex list.
    meshLine->Clear(true);
    meshLine->AssignVertices(lineVertices);
    meshLine->AssignUv(std::span(lineUv).first(lineVertices.size()));
    meshLine->AssignTriangles(std::span(lineTriangles).first(lineVertices.size() / 4 * 6));
    meshLine->AssignColors(std::span(lineColors).first(lineVertices.size()));
    Draw(meshLine);
}

// Extends the lists only for quads not laid out yet; they never shrink, so callers take just the
// leading part they need. Quad 1 gets the indices 4 5 6, 6 7 4.
void ScratchCardRenderer::LayOutLineQuads(std::size_t quads) {
    for (auto k = static_cast<int>(lineUv.size() / 4); k < static_cast<int>(quads); ++k) {
        lineUv.insert(lineUv.end(), {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
        lineColors.insert(lineColors.end(), 4, Color::white());
        lineTriangles.insert(lineTriangles.end(), {4 * k, 4 * k + 1, 4 * k + 2, 4 * k + 2, 4 * k + 3, 4 * k});
    }
}

// Stamps at 1.2, 1.4 and 1.6 times the brush size, waiting 0.04 seconds before each. The routine
// uses this renderer after every wait, so it must be stopped before the renderer is destroyed. The
// position is taken by value because a reference could dangle across the waits.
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

// The hole quad is built in the constructor, so after this a hole stamp returns early and the card
// has to make a new renderer.
void ScratchCardRenderer::Release() {
    recorded = {};
    commandBuffer.Release();
    meshHole.reset();
    meshLine.reset();
}

}  // namespace game
