/*
 * Turns texture coordinates and colour strength into the byte a brush writes, in integers only. A
 * caller takes a position on each axis from TexelPosition, passes both to Alpha and hands that
 * result to ToByte; of these steps only Alpha does no rounding.
 */
#include "engine/shaders/BrushCoverage.h"

#include <algorithm>

namespace engine {

BrushCoverage::Wide BrushCoverage::FloorDiv(Wide numerator, Wide denominator) {
    Wide quotient = numerator / denominator;
    // Division drops towards zero, which is one too high for a negative inexact quotient: −1 / 256
    // gives 0, and 0 > −1 makes it −1.
    return quotient * denominator > numerator ? quotient - 1 : quotient;
}

std::int64_t BrushCoverage::TexelPosition(Wide numerator, Wide denominator, int size) {
    // (n / d / 65536 · size − ½) · 256 + ½, floored: (2 · n · size − 255 · 256 · d) / (512 · d).
    return static_cast<std::int64_t>(
        FloorDiv(2 * numerator * size - Wide{255} * 256 * denominator, Wide{512} * denominator));
}

std::int64_t BrushCoverage::Alpha(const Texture2D& brush, std::int64_t s, std::int64_t t) {
    const int w = brush.width(), h = brush.height();
    if (w == 0 || h == 0)
        return 0;
    // Shift and mask also split negative positions: −128 gives x0 = −1 and fx = 128, and the
    // clamps below then read texel 0 on both sides.
    const std::int64_t x0 = s >> 8, y0 = t >> 8, fx = s & 255, fy = t & 255;
    auto column = [w](std::int64_t x) { return static_cast<int>(std::clamp<std::int64_t>(x, 0, w - 1)); };
    auto row = [h](std::int64_t y) { return static_cast<int>(std::clamp<std::int64_t>(y, 0, h - 1)); };
    const Color32* pixels = brush.data();
    auto alpha = [&](std::int64_t x, std::int64_t y) {
        return static_cast<std::int64_t>(pixels[static_cast<std::size_t>(row(y)) * w + column(x)].a);
    };
    const std::int64_t bottom = alpha(x0, y0) * (256 - fx) + alpha(x0 + 1, y0) * fx;
    const std::int64_t top = alpha(x0, y0 + 1) * (256 - fx) + alpha(x0 + 1, y0 + 1) * fx;
    return bottom * (256 - fy) + top * fy;
}

std::uint8_t BrushCoverage::ToByte(std::int64_t alpha, Wide factorNumerator, Wide factorDenominator) {
    // round(alpha / (255 · 65536) · factor / 255² · 255), halves up.
    const Wide denominator = Wide{65536} * kFullFactor * factorDenominator;
    const Wide value = FloorDiv(2 * Wide{alpha} * factorNumerator + denominator, 2 * denominator);
    return static_cast<std::uint8_t>(std::clamp<Wide>(value, 0, 255));
}

std::uint8_t BrushCoverage::ToByte(std::int64_t alpha, std::int64_t factor) {
    // The largest product, 2 · 255 · 65536 · 255², is about 2.2 · 10^12, so 64 bits are enough
    // here.
    constexpr std::int64_t denominator = std::int64_t{65536} * kFullFactor;
    return static_cast<std::uint8_t>(
        std::clamp<std::int64_t>((2 * alpha * factor + denominator) / (2 * denominator), 0, 255));
}

}  // namespace engine
