/*
 * Builds a white square texture whose alpha falls off with distance from the centre, computed
 * pixel by pixel.
 */
#include "content/BrushTextures.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Mathf.h"

namespace content {

engine::Texture2DPtr BrushTextures::SoftRound(int size, float hardness) {
    size = std::max(size, 1);
    hardness = engine::Mathf::Clamp01(hardness);
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    texture->name = "SoftRoundBrush";
    const float radius = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measures from pixel centres in units of the radius, which keeps the brush
            // symmetrical: at size 64, columns 0 and 63 give about -0.98 and 0.98.
            float dx = (static_cast<float>(x) + 0.5f - radius) / radius;
            float dy = (static_cast<float>(y) + 0.5f - radius) / radius;
            float d = std::sqrt(dx * dx + dy * dy);
            // 1 inside the hard core, smoothstep down to 0 at the rim.
            float t = hardness >= 1.0f ? (d <= 1.0f ? 0.0f : 1.0f)
                                       : engine::Mathf::Clamp01((d - hardness) / (1.0f - hardness));
            // With hardness 0.6, a distance of 0.8 gives t = 0.5 and alpha 0.5. Full hardness
            // takes the branch above, which avoids dividing by zero.
            float alpha = 1.0f - t * t * (3.0f - 2.0f * t);
            texture->SetPixel(x, y, {1.0f, 1.0f, 1.0f, alpha});
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace content
