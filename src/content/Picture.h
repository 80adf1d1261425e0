#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/ShapePath.h"
#include "engine/Color.h"
#include "engine/Vector2.h"

namespace content {

// A palette may use at most this many colours: one per palette button.
inline constexpr int kPaletteButtons = 5;
inline constexpr int kMinPaletteColors = 2;

// An outline the player traces, in drawing order. Its points are the stroke's spline path.
struct Stroke {
    std::string shape;
    float width = 0.08f;
    ShapePath path;
};

// A closed shape that is coloured.
struct Region {
    std::string name;
    std::string shape;
    engine::Color trueColor;
    ShapePath path;
};

// Regions coloured together, with the palette offered for them; the last colour is the reward colour.
struct ColorGroup {
    std::vector<int> regions;
    std::vector<engine::Color> palette;
};

// A part of a mega picture: regions coloured together in one fixed colour, in colouring order.
struct Part {
    std::vector<int> regions;
    engine::Color color;
};

// Drawn with its own colours; neither traced nor coloured.
struct Decoration {
    std::string shape;
    std::optional<engine::Color> fill;
    std::optional<engine::Color> line;
    float lineWidth = 0.0f;
    ShapePath path;
};

// What a magic picture adds: the area the marker is held in while the picture is revealed, the
// stamps it takes, and where the finished picture settles.
struct MagicSetup {
    std::string area;
    ShapePath areaPath;
    int checkCount = 0;
    engine::Vector2 finalPosition;
    float finalScale = 1.0f;
};

struct Picture {
    std::string name;
    engine::Vector2 size;
    std::map<std::string, ShapePath> shapes;
    std::vector<Stroke> strokes;
    std::vector<Region> regions;
    std::vector<ColorGroup> groups;
    std::vector<Decoration> decorations;
    // Present for magic pictures, which are revealed whole instead of traced and coloured in groups.
    std::optional<MagicSetup> magic;
    // A mega picture is coloured part by part instead of group by group; its strokes are outlines
    // shown from the start.
    std::vector<Part> parts;

    bool IsMega() const { return !parts.empty(); }

    // Index of the region of that name, or -1.
    int FindRegion(const std::string& regionName) const;
};

}  // namespace content
