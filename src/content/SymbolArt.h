#pragma once

#include <string>

#include "engine/Sprite.h"

namespace content {

// The colour marks: one symbol per palette place, told apart by shape alone (filled or hollow, round
// or cornered), so a player who cannot tell the swatches' hues apart can still match them.
class SymbolArt {
  public:
    // Dot, ring, triangle, square, star: one for each of a palette's buttons.
    static constexpr int kSymbolCount = 5;

    // Dark ink on a white halo, readable on any colour; `index` outside the symbols wraps around.
    static engine::SpritePtr Draw(int index, int sizePixels, float pixelsPerUnit = 100.0f);
    static std::string Name(int index);
};

}  // namespace content
