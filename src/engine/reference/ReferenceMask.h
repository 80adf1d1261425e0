#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Texture2D.h"
#include "engine/Vector2.h"
#include "engine/kernels/MaskKernels.h"

namespace engine {

// A plain model of a mask and of the brush drawn into it, written apart from the device: every pixel
// placed, sampled, rounded and blended on its own, every measurement a full pass over the mask. It
// models an 8-bit target (values kept in 1/255 steps) and is the yardstick the device's kernels are
// checked and measured against. Its rules, stated once here:
// - a quad's corners, in normalised mask coordinates, are taken to target pixels (x · width as a
//   float), rounded to 1/256 pixel and then to the nearest pixel corner, halves up;
// - the quad is the triangles (top left, top right, bottom right) and (bottom right, bottom left, top
//   left); a pixel belongs to the triangle holding its centre, a centre on an edge to the triangle
//   that edge bounds on its left or top;
// - texture coordinates count in 1/65536 steps and are interpolated exactly at the centre; the brush
//   is read there at texel position coordinate · size − ½, rounded to 1/256 texel, bilinearly between
//   the four nearest texels (edges repeated);
// - the colour's red and alpha as bytes scale the brush; the value written is rounded to a byte.
class ReferenceMask {
  public:
    ReferenceMask(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint8_t value(int x, int y) const;

    void Fill(float value);
    // A corner of a quad: its position in normalised mask coordinates (0..1 spans the mask) and its
    // texture coordinate.
    struct Corner {
        Vector2 position;
        Vector2 uv;
    };
    // Corners top left, top right, bottom right, bottom left, as the scratch renderer lays them.
    void StampQuad(const Texture2D& brush, const std::array<Corner, 4>& corners, kernels::BlendOp op,
                   Color color = Color::white());
    // The brush over rect, with texture coordinates 0..1 across it.
    void Stamp(const Texture2D& brush, Rect rect, kernels::BlendOp op, Color color = Color::white());

    // The scratch renderer's brush on a card: brushPixels is the brush image's size, imageSize the
    // surface image's, quality the mask's divisor. Holes and lines are placed as the renderer places
    // them; stamps with no corner on the mask are left out.
    struct Brush {
        const Texture2D* texture = nullptr;
        Vector2 scale{1, 1};
        Vector2 imageSize;
        int quality = 1;
    };
    void Hole(const Brush& brush, Vector2 centre, float multiplier, kernels::BlendOp op);
    void Line(const Brush& brush, Vector2 start, Vector2 end, float multiplier, kernels::BlendOp op);

    // Mean of the mask in 8-bit steps: round(mean × 255) / 255.
    float Progress() const;
    // The same over the pixels that show some of source (any non-zero alpha under them); all pixels
    // when none does.
    float CutOffProgress(const Texture2D& source) const;

  private:
    struct Placed {
        long long x = 0, y = 0;  // a pixel corner
        long long u = 0, v = 0;  // texture coordinate in 1/65536 steps
        bool near = true;        // close enough to the mask to be placed
    };
    Placed Place(const Corner& corner) const;
    // The brush's byte at the centre of pixel (x, y) inside triangle a b c, or −1 when the centre is
    // not the triangle's.
    static int ValueIn(const Texture2D& brush, const Placed& a, const Placed& b, const Placed& c, long long x,
                       long long y, long long factor);
    static bool IsOnMask(Rect rect);
    static double Blend(double dst, double src, kernels::BlendOp op);
    bool Shows(const Texture2D& source, int x, int y) const;
    static float ToStep(double mean);

    int width_;
    int height_;
    std::vector<double> values_;
};

}  // namespace engine
