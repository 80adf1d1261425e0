#pragma once

#include "engine/Color.h"
#include "engine/Sprite.h"

namespace scenes {

// Drawn artwork of the level screens' panels and buttons, in the colours of the pictures and icons.
// Sprites are drawn at one pixel per canvas unit of the 1080 x 1920 design, so they stay crisp. Each
// piece is drawn once per run and shared by everything that asks for it (from any thread).
class ScreenArt {
  public:
    // The corners of a rounded card, for cards too big for one texture: the card is then laid out of
    // four corner pieces and plain rectangles.
    enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
    static engine::SpritePtr CardCorner(int radius, Corner corner);
    // A rounded card with a soft shadow under it, as one texture.
    static engine::SpritePtr Card(int width, int height, float cornerRadius, engine::Color color);
    // A pill-shaped push button with a darker rim below and a shine on top.
    static engine::SpritePtr Pill(int width, int height, engine::Color color);
    // A round push button without a glyph, for buttons that show a picture on top.
    static engine::SpritePtr Disc(int size, engine::Color color);
    // A five-pointed star: filled in sunny yellow, or an empty one with a soft outline.
    static engine::SpritePtr Star(int size, bool filled);
    // A palette swatch: a white disc (tinted with its colour) inside a dark outline that stays dark
    // under any tint, so pale colours still stand out on the paper.
    static engine::SpritePtr Swatch(int size);
    // A ring of that colour, for marking the chosen swatch.
    static engine::SpritePtr Ring(int size, engine::Color color, float thickness);
    // A rounded outline, for the highlight of the selected skin and the frames of the skin cards.
    static engine::SpritePtr Frame(int width, int height, engine::Color color, float thickness);
};

}  // namespace scenes
