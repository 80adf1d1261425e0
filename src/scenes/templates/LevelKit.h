#pragma once

#include <array>
#include <vector>

#include "content/MarkerArt.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace scenes {

// Art shared by every level of a run, drawn once on first use (on any thread; the loading screen has
// the loader's worker draw it).
struct LevelKit {
    engine::Texture2DPtr strokeBrush;  // soft round brush for ink
    engine::Texture2DPtr paintBrush;   // softer, for colouring
    std::array<content::MarkerSkinArt, content::MarkerArt::kSkinCount> skins;
    engine::SpritePtr nibLeft;
    engine::SpritePtr nibRight;
    engine::SpritePtr nibMid;
    engine::SpritePtr cross;                // start of a stroke
    engine::SpritePtr dot;                  // end of a stroke
    engine::SpritePtr swatch;               // round palette button with a dark outline
    engine::SpritePtr chosenRing;           // around the chosen palette button
    std::vector<engine::SpritePtr> praise;  // one of them pops up at a stroke's end
    std::vector<engine::SpritePtr> marks;   // colour marks, one per palette place

    static const LevelKit& Get();
};

}  // namespace scenes
