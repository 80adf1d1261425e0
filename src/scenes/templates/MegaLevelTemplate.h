#pragma once

#include <string>

#include "engine/Rect.h"
#include "engine/Template.h"
#include "game/core/CamSetting.h"

namespace scenes {

// Camera targets of a mega picture, framed for a portrait screen around what they show.
struct MegaFraming {
    // The whole picture of that size, centred.
    static game::CamSetting Whole(engine::Vector2 pictureSize);
    // A part of those bounds, in the band of the screen between the top bar and the tick button.
    static game::CamSetting Part(const engine::Rect& bounds, engine::Vector2 pictureSize);
};

// The level object of the named mega picture: paper, one scratch card per region grouped in parts,
// decorations and outlines, the marker with its mega drag, and the MegaLevel that colours it. The
// picture is read and rasterised when the template is first instantiated, once per run.
engine::Template MegaLevelTemplate(const std::string& pictureName);

}  // namespace scenes
