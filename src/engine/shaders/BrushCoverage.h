#pragma once

#include <cstdint>

#include "engine/Color.h"
#include "engine/Texture2D.h"
#include "engine/shaders/TriangleRaster.h"

namespace engine {

// The value a brush writes into a pixel, one rule for every way a brush is drawn (which pixels are
// drawn is TriangleRaster's rule), worked in exact integers so that a stamp's bytes do not depend on
// which path drew it:
// - texture coordinates are taken in steps of 1/65536 and interpolated exactly at the pixel centre;
// - the brush is sampled there bilinearly, edges clamped, at a texel position rounded to 1/256 texel;
// - the vertex colour's red and alpha, each as a byte, scale the sample; the result is rounded to a byte.
struct BrushCoverage {
    // Products of pixel, coordinate and size values need more than 64 bits.
    __extension__ typedef __int128 Wide;

    // A texture coordinate in steps of 1/65536; coordinates far outside 0..1 clamp (they all read the
    // brush's edge texels anyway), and one that is not a number reads as 0.
    static std::int64_t FixedCoordinate(float uv) {
        constexpr float kFar = 32768.0f;
        constexpr std::int64_t kFarSteps = std::int64_t{32768} * 65536;
        if (uv >= -kFar && uv <= kFar)
            return RoundHalfUp(static_cast<double>(uv) * 65536.0);  // exact in double
        return uv > kFar ? kFarSteps : (uv < -kFar ? -kFarSteps : 0);
    }
    // The vertex colour's strength: red byte times alpha byte, 0 to 255².
    static std::int64_t ColorFactor(Color color) { return Byte(color.r) * Byte(color.a); }
    static constexpr std::int64_t kFullFactor = 255 * 255;

    // The texel position, in 1/256 texels, of the coordinate numerator / denominator (in 1/65536
    // steps; denominator > 0) on a brush size texels across: coordinate · size − ½, halves up.
    static std::int64_t TexelPosition(Wide numerator, Wide denominator, int size);
    // Bilinear alpha at texel positions s, t (1/256 texels), in 0 to 255 · 65536.
    static std::int64_t Alpha(const Texture2D& brush, std::int64_t s, std::int64_t t);
    // The byte written for an alpha of Alpha() and a colour factor factorNumerator / factorDenominator.
    static std::uint8_t ToByte(std::int64_t alpha, Wide factorNumerator, Wide factorDenominator);
    // The same for a whole colour factor.
    static std::uint8_t ToByte(std::int64_t alpha, std::int64_t factor);

    // floor(numerator / denominator) for denominator > 0.
    static Wide FloorDiv(Wide numerator, Wide denominator);

  private:
    // A colour channel as a byte, halves up; not a number reads as 0.
    static std::int64_t Byte(float v) {
        if (v >= 1.0f)
            return 255;
        return v > 0.0f ? RoundHalfUp(static_cast<double>(v) * 255.0) : 0;  // exact in double
    }
};

}  // namespace engine
