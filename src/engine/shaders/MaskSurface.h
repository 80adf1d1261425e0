#pragma once

#include "engine/Color.h"
#include "engine/RectInt.h"

namespace engine {

class Material;

// The surface shader's composition: the sprite image "_MainTex" shown in proportion to one minus the
// mask "_MaskTex" (its alpha scaled by 1 − mask), for the platform to draw and for tests to read.
class MaskSurface {
  public:
    // Writes the image pixels of rect (clipped to the image) into out, row rect.y first, rows
    // outStride pixels apart, pixel (rect.x, rect.y) at out[0]. False when the material lacks
    // either texture.
    static bool Compose(const Material& surface, RectInt rect, Color32* out, int outStride);
    // The image pixels that a changed mask rectangle affects.
    static RectInt ImageRectOf(const Material& surface, RectInt maskRect);
};

}  // namespace engine
