/*
 * Fits the design aspect into a drawable area and maps pointer positions into the fitted
 * rectangle.
 */
#include "platform/Letterbox.h"

#include <algorithm>

namespace platform {

Letterbox::Letterbox(int drawableWidth, int drawableHeight) {
    // A minimised window may report zero size; at least one pixel keeps the result non-empty.
    drawableWidth = std::max(drawableWidth, 1);
    drawableHeight = std::max(drawableHeight, 1);
    // Integer cross-multiplication keeps exact 9:16 sizes exact.
    const long long widthForFullHeight =
        static_cast<long long>(drawableHeight) * kDesignWidth / kDesignHeight;
    // For 1920 x 1080 this is 607, so the bars stand at the sides with x = 656. For 1080 x 2400 it
    // is 1350, too wide, so the height becomes 1920 with y = 240.
    if (widthForFullHeight <= drawableWidth) {
        width_ = std::max(1, static_cast<int>(widthForFullHeight));
        height_ = drawableHeight;
    } else {
        width_ = drawableWidth;
        height_ = std::max(
            1, static_cast<int>(static_cast<long long>(drawableWidth) * kDesignHeight / kDesignWidth));
    }
    x_ = (drawableWidth - width_) / 2;
    y_ = (drawableHeight - height_) / 2;
}

engine::Vector2 Letterbox::ToScreen(float drawableX, float drawableY) const {
    const float sx = std::clamp(drawableX - static_cast<float>(x_), 0.0f, static_cast<float>(width_));
    const float sy = std::clamp(drawableY - static_cast<float>(y_), 0.0f, static_cast<float>(height_));
    return {sx, static_cast<float>(height_) - sy};
}

}  // namespace platform
