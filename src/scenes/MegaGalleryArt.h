#pragma once

#include <string>
#include <vector>

#include "content/PictureArt.h"
#include "engine/Rect.h"
#include "engine/Sprite.h"

namespace scenes {

// What the screens show of one mega picture besides the picture itself.
struct MegaPictureArt {
    std::string name;
    engine::SpritePtr uncoloured;  // the gallery thumbnail before colouring
    engine::SpritePtr coloured;    // the finished badge and the offer picture
    // The picture area the thumbnails show.
    engine::Rect area;
    // One picture per part, the part alone coloured, laid over the uncoloured thumbnail where it sits.
    std::vector<content::PlacedSprite> parts;
};

// The mega table's pictures in order, drawn once per run (a picture that does not load is logged and
// left out, so the gallery shows only what can be played).
const std::vector<MegaPictureArt>& MegaPictures();

// The named mega picture finished, large enough for the completion screen; drawn when asked, since
// only the picture being played needs it.
engine::SpritePtr MegaFinishedPicture(const std::string& name);

}  // namespace scenes
