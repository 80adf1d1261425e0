#pragma once

#include <memory>

#include "content/PictureArt.h"
#include "engine/GameObject.h"
#include "engine/Template.h"

namespace scenes {

// The whole level object of a main-table picture: strokes, markers, stroke cards, colour groups of
// region cards, palette, hints, start and end points, praise, stroke line and the level canvas.
engine::GameObject& BuildMainLevel(const content::PictureArt& art, engine::Transform* parent);

// A template that builds the level object of the rasterised picture each time it is instantiated.
engine::Template MainLevelTemplate(std::shared_ptr<const content::PictureArt> art);

}  // namespace scenes
