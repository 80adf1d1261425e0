#pragma once

#include <memory>
#include <vector>

#include "content/PictureArt.h"
#include "engine/GameObject.h"
#include "engine/Template.h"

namespace scenes {

// The whole level object of a mask-table picture: strokes, markers, stroke cards, palette, points,
// praise and stroke line as in the main mode, and for colouring each region as a three-layer item
// whose coloured layer shows through a pool of growing round stamps.
engine::GameObject& BuildMaskLevel(const content::PictureArt& art, engine::Transform* parent);

// A template that builds the level object of the rasterised picture each time it is instantiated.
engine::Template MaskLevelTemplate(std::shared_ptr<const content::PictureArt> art);

// The "mask" table of assets/tables.json as level templates. Each picture is parsed and rasterised the
// first time its level is built and kept for the run; one that does not load builds an empty level
// object and logs why.
std::vector<engine::Template> MaskLevelTable();

}  // namespace scenes
