#pragma once

#include <cstdint>
#include <limits>

#include "engine/Color.h"
#include "engine/ShaderProgram.h"
#include "engine/Vector2.h"
#include "engine/shaders/BrushStampCache.h"

namespace engine {

class Texture2D;

// Draws the brush texture ("_MainTex") into a mask: each pixel gets the brush's alpha at the pixel's
// texture coordinate, times the vertex colour's red and alpha, combined with the mask by the blend
// operation "_BlendOpValue" (0 add, 1 subtract, 2 reverse subtract, 3 min, 4 max; saturated). Pixels
// and values follow one rule (TriangleRaster, BrushCoverage) whichever way a quad is drawn: quads
// whose snapped corners make an axis-aligned rectangle, with affine texture coordinates and one
// colour (the brush stamps, in any of the four quarter turns or mirrored), take the fast path of a
// brush resampled once per stamp shape and blended block by block; other triangles are drawn pixel by
// pixel.
class BrushProgram : public ShaderProgram {
  public:
    void Draw(const DrawCall& call) const override;

  private:
    struct RectQuad;
    // The coordinates and colours of a stamp's corners (bottom left, bottom right, top left, top
    // right) and the key they make, completed with its size by the stamp drawn last; the vertices and
    // the mesh attributes they were read from.
    struct LastStamp {
        std::uint64_t attributes = std::numeric_limits<std::uint64_t>::max();
        int corners[4] = {-1, -1, -1, -1};
        Vector2 uv[4] = {};
        Color color[4] = {};
        bool affine = false;
        BrushStampCache::Key key;
    };
    // The layout the scratch renderer uses, recognised without the general search.
    bool AsLaidOutQuad(const DrawCall& call, const int* indices, RectQuad& quad) const;
    bool AsRectQuad(const DrawCall& call, const int* indices, RectQuad& quad) const;
    // Points the quad at the key of its corners' coordinates and colours; false when its coordinates are not
    // affine or its colour not uniform.
    bool ReadStamp(const DrawCall& call, const int corners[4], RectQuad& quad) const;
    static bool ReadKey(const LastStamp& stamp, BrushStampCache::Key& key);
    void StampRect(const DrawCall& call, const Texture2D& brush, const RectQuad& quad, int op) const;
    static void DrawTriangle(const DrawCall& call, const Texture2D& brush, const int* indices, int op);

    mutable BrushStampCache cache_;
    mutable LastStamp last_;
};

}  // namespace engine
