#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Sprite.h"
#include "engine/Vector2.h"

namespace content {

// A sprite and where its centre (its pivot) sits, in picture coordinates: world units,
// origin at the picture centre, y up.
struct PlacedSprite {
    engine::SpritePtr sprite;
    engine::Vector2 position;
};

// A closed polygon in picture coordinates; the last point joins the first.
using ColliderPath = std::vector<engine::Vector2>;

struct StrokeArt {
    PlacedSprite ink;       // the line as the marker draws it
    PlacedSprite guide;     // the pale dashed line shown before it is drawn
    PlacedSprite finished;  // the drawn line once the stroke is done (shares the ink's pixels)
    std::vector<engine::Vector2> splinePoints;
    // A closed stroke's enclosed area, or the band around an open stroke.
    std::vector<ColliderPath> collider;
    float width = 0.0f;
};

struct RegionArt {
    std::string name;
    // White where the region shows, transparent elsewhere (also under the regions drawn above
    // it), so it can be tinted and masked.
    PlacedSprite fill;
    // The hint shown until colouring starts, over what shows of the region (same placement as fill).
    PlacedSprite hint;
    ColliderPath collider;
    engine::Color trueColor;
};

struct GroupArt {
    std::vector<int> regions;
    std::vector<engine::Color> palette;  // the last colour is the reward colour
    std::vector<ColliderPath> collider;  // one path per region; the group's area is their union
};

// A part of a mega picture: its regions, its colour, the area the marker stays in meanwhile and
// what of the picture it covers.
struct PartArt {
    std::vector<int> regions;
    engine::Color color;
    std::vector<ColliderPath> collider;  // one path per region; the part's area is their union
    engine::Rect bounds;                 // picture coordinates
    // The part alone in its colours, over transparency, at thumbnail resolution and cut to the part's
    // bounds: laid on the uncoloured thumbnail where it sits in the picture.
    PlacedSprite thumbnail;
};

// Everything a level needs from one picture, ready for the main thread to place.
struct PictureArt {
    std::string name;
    engine::Vector2 size;
    float pixelsPerUnit = 100.0f;
    std::vector<StrokeArt> strokes;
    std::vector<RegionArt> regions;
    std::vector<GroupArt> groups;
    std::vector<PartArt> parts;  // mega pictures only
    // White paper under every region, so regions not yet coloured read as blank paper.
    PlacedSprite base;
    // A mega picture's outlines, all in one sprite: it has no outline phase, so they show from the start.
    std::optional<PlacedSprite> outlines;
    // Every decoration in its own colours; absent when the picture has none.
    std::optional<PlacedSprite> decorations;
    engine::SpritePtr thumbnail;            // coloured in the regions' true colours
    engine::SpritePtr uncolouredThumbnail;  // white regions, grey decorations, ink outlines
};

// A magic picture ready to place: the uncoloured line picture the player starts from and the
// coloured one the stamps reveal (both over the same rectangle), the area the marker is held in,
// the stamps it takes and where the finished picture settles.
struct MagicArt {
    std::string name;
    PlacedSprite front;
    PlacedSprite sprite;
    ColliderPath area;
    int checkCount = 0;
    engine::Vector2 finalPosition;
    float finalScale = 1.0f;
    engine::SpritePtr thumbnail;
};

}  // namespace content
