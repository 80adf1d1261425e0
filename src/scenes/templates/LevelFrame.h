#pragma once

#include <memory>
#include <string>

#include "content/PictureArt.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "game/level/ColorManager.h"
#include "scenes/templates/LevelKit.h"
#include "scenes/templates/LevelParts.h"
#include "scenes/templates/PictureFraming.h"

namespace scenes {

// What every level object holds besides its colouring (main and mask mode alike): the picture with
// its paper and decorations, the strokes with their markers and ink cards, and the level canvas
// with the palette.
struct LevelFrame {
    engine::GameObject* level = nullptr;
    engine::GameObject* picture = nullptr;
    StrokeSet strokes;
    engine::Canvas* canvas = nullptr;
    game::ColorManager* palette = nullptr;
    PictureFraming framing;

    // Markers wait below the screen, out of the camera's view at every focus.
    static constexpr engine::Vector3 kParking{0.0f, -9.0f, 0.0f};
};

// The picture is scaled and placed by its framing for the camera drift of the level's mode.
LevelFrame BuildLevelFrame(const content::PictureArt& art, engine::Transform* parent, const LevelKit& kit,
                           PictureFraming::Drift drift = PictureFraming::Drift::Strokes);

// A template that builds a level object of the rasterised picture with `build` each time it is
// instantiated.
using LevelBuilder = engine::GameObject& (*)(const content::PictureArt& art, engine::Transform* parent);
engine::Template PictureLevelTemplate(std::shared_ptr<const content::PictureArt> art, LevelBuilder build);

// The region's hint (a light wash inside a dashed edge) that pulses until the player starts colouring
// it, with the colour mark of the palette place the picture expects there.
engine::Template HintTemplate(const content::RegionArt& region, int mark);

engine::Transform& BuildPoint(engine::Transform& level, const std::string& name);
// Praise at a stroke's end: pops up, fades and switches itself off.
engine::GameObject& BuildCompliment(engine::Transform& level, const LevelKit& kit);
engine::LineRenderer& BuildStrokeLine(engine::Transform& level, float width);

// Gives a stroke controller (LevelManager, MaskLevelManager) the frame's strokes and palette, and
// builds its stroke line, start and end points and praise.
template <typename Controller>
void WireStrokeController(Controller& manager, const LevelFrame& frame, const content::PictureArt& art,
                          const LevelKit& kit) {
    engine::Transform& level = frame.level->transform();
    manager.colorManager = frame.palette;
    manager.lines = frame.strokes.lines;
    manager.markers = frame.strokes.markers;
    manager.strokes = frame.strokes.strokes;
    manager.lineRenderer = &BuildStrokeLine(
        level, (art.strokes.empty() ? 0.1f : art.strokes.front().width) * frame.framing.scale);
    manager.startPoint = &BuildPoint(level, "Start Point");
    manager.endPoint = &BuildPoint(level, "End Point");
    manager.compliment = &BuildCompliment(level, kit);
    manager.spriteCardsParent = frame.picture;
    manager.pictureName = art.name;
    manager.canvas = frame.canvas;
    manager.dotSprite = kit.dot;
    manager.crossSprite = kit.cross;
    manager.farPos = LevelFrame::kParking;
    // The finished picture sits between the completion ribbon and the next button.
    manager.endsize = frame.framing.endScale;
    manager.campos = frame.framing.endCameraY;
}

}  // namespace scenes
