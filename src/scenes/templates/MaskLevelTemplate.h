#pragma once

#include <filesystem>
#include <memory>
#include <string>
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

// The "mask" table of assets/tables.json as level templates. Each picture is parsed and rasterised when
// its level is built (or taken from the one rasterised ahead for it) and goes with the level; one that
// does not load builds an empty level object and logs why.
std::vector<engine::Template> MaskLevelTable();

// The rasterised picture of a mask level, or why it does not load. Touches nothing shared, so it may
// run on the loader's worker thread.
struct MaskLevelArt {
    std::shared_ptr<const content::PictureArt> art;
    std::string fault;
};
MaskLevelArt RasterizeMaskLevel(const std::string& name, const std::filesystem::path& file);
// Holds a mask level's picture rasterised elsewhere until the first level MaskLevelTable's templates
// build from it, which takes it (and logs why it does not load); the first one held wins.
void KeepMaskLevelArt(const std::string& name, const MaskLevelArt& made);

}  // namespace scenes
