#pragma once

#include <string>
#include <vector>

#include "game/level/ColorHolder.h"

namespace game {

// What a level is made of, as far as its saved progress must fit it.
struct LevelShape {
    // Fingerprint of the picture the level shows.
    int picture = 0;
    int strokes = 0;
    // Number of palette colours of each colour group, in colouring order.
    std::vector<int> paletteSizes;

    // The shape of a level object named `name`; its picture fingerprint covers the name, the stroke
    // count and every palette colour, so a changed picture no longer matches.
    static LevelShape Of(const std::string& name, int strokes, const std::vector<ColorHolder>& palettes);
};

// How far a level was played: enough to rebuild it where the player left it. A half-coloured group
// is not kept; it starts clean.
struct LevelProgress {
    int levelIndex = 0;
    int picture = 0;
    int strokes = 0;
    // The palette colour (its index in the group's palette) each confirmed group was given, in order.
    std::vector<int> groupColors;
    // The palette colour picked for the current group, kNoColor before a pick.
    int color = kNoColor;

    static constexpr int kNoColor = -1;

    int groups() const { return static_cast<int>(groupColors.size()); }
    // Still in the outline phase.
    bool Drawing(const LevelShape& shape) const { return strokes < shape.strokes; }
    // What keeps this progress from being shown on a level of that shape; empty when it fits.
    std::string MismatchWith(const LevelShape& shape) const;
};

}  // namespace game
