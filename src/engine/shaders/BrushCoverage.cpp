#include "engine/shaders/BrushCoverage.h"

#include <algorithm>
#include <cmath>

#include "engine/Mathf.h"

namespace engine {

RectInt BrushCoverage::Placement(float left, float bottom, float right, float top) {
    auto round = [](float v) { return static_cast<int>(std::floor(v + 0.5f)); };
    int width = std::max(1, round(right - left));
    int height = std::max(1, round(top - bottom));
    return {round(left), round(bottom), width, height};
}

float BrushCoverage::SampleAlpha(const Texture2D& brush, float u, float v) {
    const int w = brush.width(), h = brush.height();
    if (w == 0 || h == 0)
        return 0.0f;
    float x = u * static_cast<float>(w) - 0.5f, y = v * static_cast<float>(h) - 0.5f;
    float fx0 = std::floor(x), fy0 = std::floor(y);
    float fx = x - fx0, fy = y - fy0;
    auto clampX = [w](float i) { return static_cast<int>(Mathf::Clamp(i, 0.0f, static_cast<float>(w - 1))); };
    auto clampY = [h](float i) { return static_cast<int>(Mathf::Clamp(i, 0.0f, static_cast<float>(h - 1))); };
    int x0 = clampX(fx0), x1 = clampX(fx0 + 1.0f), y0 = clampY(fy0), y1 = clampY(fy0 + 1.0f);
    auto alpha = [&brush](int px, int py) { return static_cast<float>(brush.GetPixel32(px, py).a); };
    float bottom = alpha(x0, y0) + (alpha(x1, y0) - alpha(x0, y0)) * fx;
    float top = alpha(x0, y1) + (alpha(x1, y1) - alpha(x0, y1)) * fx;
    return (bottom + (top - bottom) * fy) / 255.0f;
}

float BrushCoverage::ColorFactor(Color color) {
    return Mathf::Clamp01(color.r) * Mathf::Clamp01(color.a);
}

std::uint8_t BrushCoverage::ToByte(float coverage) {
    return static_cast<std::uint8_t>(std::floor(Mathf::Clamp01(coverage) * 255.0f + 0.5f));
}

}  // namespace engine
