#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Color.h"

namespace content {

// How a colour looks to a viewer with a common colour-vision deficiency (full dichromacy, after
// Machado, Oliveira and Fernandes 2009), and how far apart two colours look (CIE 1976 ΔE*ab).
enum class Vision { Typical, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> kVisions{Vision::Typical, Vision::Protanopia, Vision::Deuteranopia,
                                                Vision::Tritanopia};

class ColourVision {
  public:
    static engine::Color Simulate(engine::Color colour, Vision vision);
    // Perceived difference of two sRGB colours; about 2.3 is just noticeable.
    static float Difference(engine::Color a, engine::Color b);
    static std::string Name(Vision vision);
};

// The two swatches of one palette that look most alike to a viewer.
struct ClosestPair {
    int group = -1;
    int first = -1;
    int second = -1;
    float difference = 0.0f;
    bool found() const { return group >= 0; }
};

// Over every palette (one per colour group), the pair of swatches that look most alike in vision.
ClosestPair FindClosestPair(const std::vector<std::vector<engine::Color>>& palettes, Vision vision);

}  // namespace content
