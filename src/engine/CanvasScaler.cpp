#include "engine/CanvasScaler.h"

#include <cmath>

#include "engine/Mathf.h"

namespace engine {

float CanvasScaler::ScaleFor(int screenWidth, int screenHeight) const {
    if (mode_ == ScaleMode::ConstantPixelSize || referenceResolution_.x <= 0.0f ||
        referenceResolution_.y <= 0.0f) {
        return scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
    }
    // Blend in log space so that matching halfway between a wide and a tall screen is symmetric.
    float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution_.x);
    float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution_.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, match_));
}

}  // namespace engine
