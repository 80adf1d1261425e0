#pragma once

#include <string>
#include <vector>

#include "content/PictureArt.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/scratch/ScratchCard.h"
#include "scenes/templates/LevelKit.h"

namespace game {
class Marker;
class ScratchCardManager;
class StrokesManager;
}  // namespace game

namespace engine {
class PolygonCollider2D;
}

namespace scenes {

// Sorting layers of a level picture, bottom to top. The game's own drawing orders (stroke sprites
// 2i/2i+1, coloured cards counting up, points at 25) then only order things within a layer.
struct LevelLayers {
    static constexpr int kPaper = 0;
    static constexpr int kColour = 1;  // region cards and their hints
    static constexpr int kDecorations = 2;
    static constexpr int kLines = 3;  // guides, finished strokes, ink cards, the stroke line
    static constexpr int kPoints = 4;
    static constexpr int kMarker = 5;
};

// The stroke side of a level: one stroke object, stroke card and marker per outline stroke.
struct StrokeSet {
    std::vector<engine::Ref<game::StrokesManager>> strokes;
    std::vector<engine::Ref<game::ScratchCardManager>> lines;
    std::vector<engine::Ref<game::Marker>> markers;
};

// Places a sprite at its picture position under parent, in a sorting layer.
engine::GameObject& PlaceSprite(engine::Transform& parent, const std::string& name,
                                const content::PlacedSprite& placed, int sortingLayer, int sortingOrder = 0);

// A scratch card showing `surface` through its mask, scratched at the tool tip's position.
game::ScratchCardManager& BuildCard(engine::Transform& parent, const std::string& name,
                                    const content::PlacedSprite& surface, const engine::Texture2DPtr& brush,
                                    engine::Vector2 brushScale, game::ScratchCard::ScratchMode mode,
                                    int sortingLayer);

// A polygon collider holding the given picture-space paths.
engine::PolygonCollider2D& BuildCollider(engine::GameObject& object,
                                         const std::vector<content::ColliderPath>& paths);

// A marker wearing every skin (one shown at a time), its nib, pen, follower and bounded drag.
game::Marker& BuildMarker(engine::Transform& parent, int index, const LevelKit& kit);

// Strokes, stroke cards and markers for the picture; markers[0] active, the rest parked.
StrokeSet BuildStrokes(const content::PictureArt& art, engine::Transform& picture, engine::Transform& level,
                       const LevelKit& kit, engine::Vector3 parking);

}  // namespace scenes
