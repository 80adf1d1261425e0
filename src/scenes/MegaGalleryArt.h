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

inline constexpr const char* kMegaTable = "mega";

// The named pictures' art, leaving out those that do not load, and their faults. Touches nothing
// shared, so it may run on the loader's worker thread.
struct DrawnMegaPictures {
    std::vector<MegaPictureArt> pictures;
    std::vector<std::string> faults;
};
DrawnMegaPictures DrawMegaPictures(const std::vector<std::string>& names);

// The mega table's pictures in order, drawn once per run, here unless they were drawn and kept before
// (a picture that does not load is logged and left out, so the gallery shows only what can be played).
const std::vector<MegaPictureArt>& MegaPictures();
// Keeps the mega pictures drawn elsewhere for MegaPictures and logs their faults, unless it has them
// already.
void KeepMegaPictures(const DrawnMegaPictures& drawn);

// The named mega picture finished, large enough for the completion screen; drawn when asked, since
// only the picture being played needs it.
engine::SpritePtr MegaFinishedPicture(const std::string& name);

}  // namespace scenes
