#pragma once

#include <cstdint>
#include <vector>

#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/CommandBuffer.h"
#include "engine/Mesh.h"
#include "engine/Rect.h"
#include "engine/RenderTargetIdentifier.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace game {

class ScratchCard;

// The drawing half of a scratch card: makes its mask and stamps the brush into it. A hole is one
// brush quad centred on a position, a line a row of quads one mask pixel apart drawn as one mesh.
// Positions are surface image pixels; every draw is recorded and executed at once.
class ScratchCardRenderer {
  public:
    explicit ScratchCardRenderer(ScratchCard& card);

    // The mask changed since the last scratch step began.
    bool IsScratched = false;

    void CreateRenderTexture();
    void FillRenderTextureWithColor(engine::Color color);
    void DefaultScratchHole1(engine::Vector2 position);
    // The growing hole: ×1.2, ×1.4 and ×1.6 of the brush, 0.04 s apart.
    engine::Routine Filling(engine::Vector2 position);
    void ScratchLine1(engine::Vector2 startPosition, engine::Vector2 endPosition);
    // The growing line, as Filling.
    engine::Routine FillingScratchLine(engine::Vector2 startPosition, engine::Vector2 endPosition);
    void SetImageSize(engine::Vector2 size) { imageSize = size; }
    void Release();

    const engine::MeshPtr& holeMesh() const { return meshHole; }
    const engine::MeshPtr& lineMesh() const { return meshLine; }

  private:
    void DefaultScratchHole(engine::Vector2 position, float multiplier);
    void ScratchLine(engine::Vector2 startPosition, engine::Vector2 endPosition, float multiplier);
    bool IsInBounds(const engine::Rect& rect) const;
    // The brush rectangle around an image position, in normalised mask coordinates; false without a brush.
    bool BrushRect(engine::Vector2 centre, float multiplier, engine::Rect& rect) const;
    void Draw(const engine::MeshPtr& mesh);
    // Texture coordinates, colours and triangles for at least that many line quads; they are the same
    // for every line.
    void LayOutLineQuads(std::size_t quads);

    ScratchCard& scratchCard;
    engine::MeshPtr meshHole;
    engine::MeshPtr meshLine;
    engine::CommandBuffer commandBuffer;
    // What the command list draws now (the list keeps both alive), or nothing when it holds other work.
    struct Recorded {
        const engine::Mesh* mesh = nullptr;
        const engine::Material* material = nullptr;
    } recorded;
    // The eraser's brush size, kept while the eraser's textures stay as they were: looked up through
    // the material and the texture on every stamp, it would cost more than the stamp's own placement.
    struct BrushSize {
        std::uint64_t texturesVersion = 0;  // never a material's
        bool present = false;
        float width = 0.0f;
        float height = 0.0f;
    };
    mutable BrushSize brushSize;
    engine::RenderTargetIdentifier rti;
    engine::Bounds localBounds;
    engine::Vector2 imageSize;
    std::vector<engine::Vector3> lineVertices;
    std::vector<engine::Vector2> lineUv;
    std::vector<engine::Color> lineColors;
    std::vector<int> lineTriangles;
};

}  // namespace game
