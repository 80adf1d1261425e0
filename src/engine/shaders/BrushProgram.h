#pragma once

#include "engine/ShaderProgram.h"
#include "engine/shaders/BrushStampCache.h"

namespace engine {

class Texture2D;

// Draws the brush texture ("_MainTex") into a mask: each pixel gets the brush's alpha at the pixel's
// texture coordinate, times the vertex colour's red and alpha, combined with the mask by the blend
// operation "_BlendOpValue" (0 add, 1 subtract, 2 reverse subtract, 3 min, 4 max; saturated).
// Axis-aligned quads with a uniform colour, the brush stamps, take the fast path: a brush resampled
// once per size and blended block by block. Other triangles are drawn pixel by pixel.
class BrushProgram : public ShaderProgram {
  public:
    void Draw(const DrawCall& call) const override;

  private:
    struct RectQuad;
    // The layout the scratch renderer uses, recognised without the general search.
    static bool AsLaidOutQuad(const DrawCall& call, const int* indices, RectQuad& quad);
    static bool AsRectQuad(const DrawCall& call, const int* indices, RectQuad& quad);
    void StampRect(const DrawCall& call, const std::shared_ptr<Texture2D>& brush, const RectQuad& quad,
                   int op) const;
    static void DrawTriangle(const DrawCall& call, const Texture2D& brush, const int* indices, int op);

    mutable BrushStampCache cache_;
};

}  // namespace engine
