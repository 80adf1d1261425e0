#pragma once

#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace scenes {

// What the screens show of one mega picture besides the picture itself.
struct MegaPictureArt {
    std::string name;
    engine::SpritePtr uncoloured;  // the gallery thumbnail before colouring
    engine::SpritePtr coloured;    // the finished badge and the offer picture
    engine::SpritePtr finished;    // large, for the completion screen
    // One thumbnail per part, the part alone coloured, laid over the uncoloured one.
    std::vector<engine::SpritePtr> parts;
};

// The mega table's pictures in order, drawn once per run (a picture that does not load is logged and
// left out, so the gallery shows only what can be played).
const std::vector<MegaPictureArt>& MegaPictures();

}  // namespace scenes
