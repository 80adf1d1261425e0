#pragma once

#include <vector>

#include "content/PictureArt.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Vector2.h"

namespace scenes {

// The colour marks of a level: a symbol in the corner of each palette swatch (by its place in the
// palette) and, on a group's hint, the symbol of the colour the picture expects there. Both are drawn
// only while the player has colour marks on.

// One sprite per palette place, shown 0.7 world units wide on the hints.
std::vector<engine::SpritePtr> ColourMarkSprites();

// The palette place of the colour nearest the region's own colour.
int ExpectedMark(engine::Color trueColor, const std::vector<engine::Color>& palette);

// The symbol of palette place index in the lower left corner of a swatch that size.
void AddSwatchMark(engine::GameObject& swatch, float swatchSize, int index);

// Where in a region's fill (white where the region shows) a mark is seen best: the shown point
// farthest from anything that hides it, as an offset from the sprite's pivot in world units.
engine::Vector2 OpenestPoint(const engine::Sprite& fill);

// The symbol on a hint at that offset, drawn over it.
void AddHintMark(engine::GameObject& hint, int index, engine::Vector2 at, int sortingLayer, int sortingOrder);

}  // namespace scenes
