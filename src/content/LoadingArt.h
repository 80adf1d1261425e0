#pragma once

#include "engine/Sprite.h"

namespace content {

// The start-up screen's pieces, in the same soft style as the icons: a rounded bar track, its glossy
// fill, and a disc for the background's confetti. Sizes are in pixels; the sprites are centred.
class LoadingArt {
  public:
    static engine::SpritePtr Track(int width, int height);
    // Coral to sunny yellow from left to right, so the colour warms as the bar fills.
    static engine::SpritePtr Fill(int width, int height);
    // White, to be tinted.
    static engine::SpritePtr Disc(int diameter);
    // The right half of a white disc `height` tall: a round end for a bar cut straight.
    static engine::SpritePtr HalfDisc(int height);
};

}  // namespace content
