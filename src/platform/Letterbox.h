#pragma once

#include "engine/Vector2.h"

namespace platform {

// The part of a drawable area the game uses: the largest rectangle of the design aspect (9:16,
// portrait), centred; the rest shows as bars. Drawable coordinates run from the top left, game screen
// coordinates from the bottom left of the rectangle.
class Letterbox {
  public:
    static constexpr int kDesignWidth = 9;
    static constexpr int kDesignHeight = 16;

    Letterbox() = default;
    Letterbox(int drawableWidth, int drawableHeight);

    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // A drawable point as a game screen point, clamped to the rectangle so that a pointer on a bar
    // still acts at the nearest edge.
    engine::Vector2 ToScreen(float drawableX, float drawableY) const;

  private:
    int x_ = 0;
    int y_ = 0;
    int width_ = 1;
    int height_ = 1;
};

}  // namespace platform
