#pragma once

#include "engine/Sprite.h"

namespace content {

// Which nib image a marker shows: tilted while on the left or the right half of the screen, or lifted.
enum class NibPose { Left, Right, Lifted };

// One marker skin. Every marker sprite has its pivot on the writing tip, so the nib and both
// layers of a skin line up when they are placed at the marker's origin.
struct MarkerSkinArt {
    engine::SpritePtr body;  // the skin's own colours and pattern
    engine::SpritePtr tint;  // white parts (cap, band, or the skin's own tip) tinted with the chosen colour
};

// The eight marker skins and the nib images. Skins 6 and 7 (a crayon and a coloured pencil)
// carry their own tip, as the marker hides the separate nib for them.
class MarkerArt {
  public:
    static constexpr int kSkinCount = 8;
    static constexpr int kSkinsWithNib = 6;

    explicit MarkerArt(float pixelsPerUnit = 100.0f) : pixelsPerUnit_(pixelsPerUnit) {}

    // `index` outside 0..kSkinCount-1 is drawn as skin 0.
    MarkerSkinArt Skin(int index) const;
    // White, so it takes the chosen colour when tinted.
    engine::SpritePtr Nib(NibPose pose) const;

  private:
    float pixelsPerUnit_;
};

}  // namespace content
