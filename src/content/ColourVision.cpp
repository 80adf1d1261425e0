/*
 * Simulates how a colour looks under a vision deficiency, measures how far apart two colours look,
 * and searches palettes for the pair hardest to tell apart. Encoded sRGB is made linear first,
 * because the simulation matrices and the XYZ matrix all work on linear light. Simulation then
 * encodes its result again, while the difference goes on to Lab and takes the straight-line
 * distance there. The palette search chains the two, simulating both swatches before measuring
 * them.
 */
#include "content/ColourVision.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Machado et al. 2009, severity 1, on linear RGB.
constexpr Matrix kProtanopia{{{0.152286f, 1.052583f, -0.204868f},
                              {0.114503f, 0.786281f, 0.099216f},
                              {-0.003882f, -0.048116f, 1.051998f}}};
// Each row sums to 1 within rounding, as in the other two simulation matrices, so greys and white
// stay as they are: 0.367322 + 0.860646 - 0.227968 = 1.
constexpr Matrix kDeuteranopia{{{0.367322f, 0.860646f, -0.227968f},
                                {0.280085f, 0.672501f, 0.047413f},
                                {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kTritanopia{{{1.255528f, -0.076749f, -0.178779f},
                              {-0.078411f, 0.930809f, 0.147602f},
                              {0.004733f, 0.691367f, 0.303900f}}};
// Linear sRGB to CIE XYZ under D65.
constexpr Matrix kToXyz{{{0.4124564f, 0.3575761f, 0.1804375f},
                         {0.2126729f, 0.7151522f, 0.0721750f},
                         {0.0193339f, 0.1191920f, 0.9503041f}}};
// These are the row sums of kToXyz, so pure white divides to 1, 1, 1 and lands on L = 100, a = b =
// 0.
constexpr std::array<float, 3> kWhite{0.95047f, 1.0f, 1.08883f};

float ToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float ToEncoded(float c) {
    // The matrices have negative entries and entries above 1, so a simulated channel can leave the
    // displayable range: pure blue under protanopia gives red -0.204868, which becomes 0.
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

std::array<float, 3> Apply(const Matrix& m, std::array<float, 3> v) {
    std::array<float, 3> out{};
    for (std::size_t r = 0; r < 3; ++r)
        out[r] = m[r][0] * v[0] + m[r][1] * v[1] + m[r][2] * v[2];
    return out;
}

std::array<float, 3> Linear(engine::Color c) {
    return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
}

std::array<float, 3> Lab(engine::Color c) {
    const std::array<float, 3> xyz = Apply(kToXyz, Linear(c));
    // A straight line replaces the cube root near black, where the root is too steep. The two meet
    // at the threshold: both give about 0.2069 for t = 0.008856.
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    const float fx = f(xyz[0] / kWhite[0]);
    const float fy = f(xyz[1] / kWhite[1]);
    const float fz = f(xyz[2] / kWhite[2]);
    return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

}  // namespace

engine::Color ColourVision::Simulate(engine::Color colour, Vision vision) {
    const Matrix* m = vision == Vision::Protanopia     ? &kProtanopia
                      : vision == Vision::Deuteranopia ? &kDeuteranopia
                      : vision == Vision::Tritanopia   ? &kTritanopia
                                                       : nullptr;
    // Typical vision returns the input itself, which spares it the rounding and clamping of a trip
    // through linear light.
    if (!m)
        return colour;
    const std::array<float, 3> seen = Apply(*m, Linear(colour));
    return {ToEncoded(seen[0]), ToEncoded(seen[1]), ToEncoded(seen[2]), colour.a};
}

float ColourVision::Difference(engine::Color a, engine::Color b) {
    const std::array<float, 3> la = Lab(a);
    const std::array<float, 3> lb = Lab(b);
    return std::sqrt((la[0] - lb[0]) * (la[0] - lb[0]) + (la[1] - lb[1]) * (la[1] - lb[1]) +
                     (la[2] - lb[2]) * (la[2] - lb[2]));
}

std::string ColourVision::Name(Vision vision) {
    switch (vision) {
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
        default:
            return "typical";
    }
}

ClosestPair FindClosestPair(const std::vector<std::vector<engine::Color>>& palettes, Vision vision) {
    ClosestPair closest;
    for (std::size_t g = 0; g < palettes.size(); ++g) {
        const auto& palette = palettes[g];
        for (std::size_t i = 0; i < palette.size(); ++i) {
            for (std::size_t j = i + 1; j < palette.size(); ++j) {
                const float d = ColourVision::Difference(ColourVision::Simulate(palette[i], vision),
                                                         ColourVision::Simulate(palette[j], vision));
                // The first pair is taken whatever its difference, since the initial 0 would
                // otherwise beat it. The strict comparison keeps the earliest pair on a tie.
                // Swatches are compared only within their own palette, so if no palette has two
                // swatches the result stays not found.
                if (!closest.found() || d < closest.difference)
                    closest = {static_cast<int>(g), static_cast<int>(i), static_cast<int>(j), d};
            }
        }
    }
    return closest;
}

}  // namespace content
