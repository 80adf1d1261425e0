#include "engine/reference/ReferenceMask.h"

#include <algorithm>
#include <cmath>

#include "engine/shaders/BrushCoverage.h"

namespace engine {

ReferenceMask::ReferenceMask(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      values_(static_cast<std::size_t>(width_) * height_, 0.0) {}

std::uint8_t ReferenceMask::value(int x, int y) const {
    return static_cast<std::uint8_t>(std::lround(values_[static_cast<std::size_t>(y) * width_ + x] * 255.0));
}

void ReferenceMask::Fill(float value) {
    std::fill(values_.begin(), values_.end(), std::round(std::clamp(value, 0.0f, 1.0f) * 255.0) / 255.0);
}

double ReferenceMask::Blend(double dst, double src, kernels::BlendOp op) {
    switch (op) {
        case kernels::BlendOp::Add:
            return std::min(1.0, dst + src);
        case kernels::BlendOp::Subtract:
            return std::max(0.0, src - dst);
        case kernels::BlendOp::ReverseSubtract:
            return std::max(0.0, dst - src);
        case kernels::BlendOp::Min:
            return std::min(dst, src);
        case kernels::BlendOp::Max:
            return std::max(dst, src);
    }
    return dst;
}

void ReferenceMask::Stamp(const Texture2D& brush, Rect rect, kernels::BlendOp op, Color color) {
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    RectInt place =
        BrushCoverage::Placement(rect.xMin() * w, rect.yMin() * h, rect.xMax() * w, rect.yMax() * h);
    const float factor = BrushCoverage::ColorFactor(color);
    for (int y = std::max(0, place.yMin()); y < std::min(height_, place.yMax()); ++y) {
        float v = BrushCoverage::Along(0.0f, 1.0f, y - place.y, place.height);
        for (int x = std::max(0, place.xMin()); x < std::min(width_, place.xMax()); ++x) {
            float u = BrushCoverage::Along(0.0f, 1.0f, x - place.x, place.width);
            // The fragment's output is an 8-bit value, as the target stores it.
            double src = BrushCoverage::ToByte(BrushCoverage::SampleAlpha(brush, u, v) * factor) / 255.0;
            double& dst = values_[static_cast<std::size_t>(y) * width_ + x];
            dst = std::round(Blend(dst, src, op) * 255.0) / 255.0;
        }
    }
}

float ReferenceMask::ToStep(double mean) {
    // Halves round up; the small tolerance absorbs the floating-point sum's error (masks up to 1024 × 1024).
    return static_cast<float>(std::floor(mean * 255.0 + 0.5 + 1e-7) / 255.0);
}

float ReferenceMask::Progress() const {
    if (values_.empty())
        return 0.0f;
    double sum = 0.0;
    for (double v : values_)
        sum += v;
    return ToStep(sum / static_cast<double>(values_.size()));
}

bool ReferenceMask::Shows(const Texture2D& source, int x, int y) const {
    const int sw = source.width(), sh = source.height();
    int sx0 = static_cast<int>(static_cast<long long>(x) * sw / width_);
    int sx1 = std::max(sx0 + 1, static_cast<int>(static_cast<long long>(x + 1) * sw / width_));
    int sy0 = static_cast<int>(static_cast<long long>(y) * sh / height_);
    int sy1 = std::max(sy0 + 1, static_cast<int>(static_cast<long long>(y + 1) * sh / height_));
    for (int sy = sy0; sy < sy1; ++sy) {
        for (int sx = sx0; sx < sx1; ++sx) {
            if (source.GetPixel(sx, sy).a > 0.0f)
                return true;
        }
    }
    return false;
}

float ReferenceMask::CutOffProgress(const Texture2D& source) const {
    if (source.width() == 0 || source.height() == 0)
        return Progress();
    double sum = 0.0;
    long long count = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (!Shows(source, x, y))
                continue;
            sum += values_[static_cast<std::size_t>(y) * width_ + x];
            ++count;
        }
    }
    return count == 0 ? Progress() : ToStep(sum / static_cast<double>(count));
}

}  // namespace engine
