#pragma once

#include "engine/Texture2D.h"

namespace content {

// Brush images for scratch cards: white, with the brush's coverage in alpha.
class BrushTextures {
  public:
    static constexpr int kDefaultSize = 64;
    // A round brush, fully opaque over its inner `hardness` share of the radius and fading smoothly
    // to nothing at the edge. size is clamped to at least 1 and hardness to 0..1.
    static engine::Texture2DPtr SoftRound(int size = kDefaultSize, float hardness = 0.6f);
};

}  // namespace content
