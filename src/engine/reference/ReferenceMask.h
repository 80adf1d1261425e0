#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Texture2D.h"
#include "engine/kernels/MaskKernels.h"

namespace engine {

// A plain implementation of the mask kernels: every pixel computed in floating point, every
// measurement a full pass over the mask. It models an 8-bit target (values kept in 1/255 steps)
// and is the yardstick the device's kernels are checked and measured against.
class ReferenceMask {
  public:
    ReferenceMask(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint8_t value(int x, int y) const;

    void Fill(float value);
    // Stamps the brush over rect, given in normalised mask coordinates (0..1 spans the mask), with
    // texture coordinates 0..1 across it and a uniform vertex colour.
    void Stamp(const Texture2D& brush, Rect rect, kernels::BlendOp op, Color color = Color::white());
    // Mean of the mask in 8-bit steps: round(mean × 255) / 255.
    float Progress() const;
    // The same over the pixels that show some of source (any non-zero alpha under them); all pixels
    // when none does.
    float CutOffProgress(const Texture2D& source) const;

  private:
    static double Blend(double dst, double src, kernels::BlendOp op);
    bool Shows(const Texture2D& source, int x, int y) const;
    static float ToStep(double mean);

    int width_;
    int height_;
    std::vector<double> values_;
};

}  // namespace engine
