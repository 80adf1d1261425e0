#pragma once

#include <cstdint>

#include "engine/Color.h"
#include "engine/RectInt.h"
#include "engine/Texture2D.h"

namespace engine {

// The brush's definition, shared by the device's kernels and any plain implementation checked
// against them.
struct BrushCoverage {
    // A rectangle quad [left, right) × [bottom, top) in target pixels is stamped on whole pixels:
    // its corner and size are rounded, and a quad thinner than a pixel still stamps one.
    static RectInt Placement(float left, float bottom, float right, float top);
    // The texture coordinate of pixel i of count pixels laid from `from` to `to`, at its centre.
    static float Along(float from, float to, int i, int count) {
        return from + (static_cast<float>(i) + 0.5f) / static_cast<float>(count) * (to - from);
    }
    // Bilinear sample of the brush's alpha at (u, v), edges clamped, in 0..1.
    static float SampleAlpha(const Texture2D& brush, float u, float v);
    // How strongly a vertex colour lets the brush through: the mask channel (red) times alpha.
    static float ColorFactor(Color color);
    // coverage in 0..1 as the 8-bit value the brush writes.
    static std::uint8_t ToByte(float coverage);
};

}  // namespace engine
