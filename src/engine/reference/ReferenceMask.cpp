/*
 * Keeps a mask as doubles that stand for k/255 and draws brush quads into it one pixel at a time.
 * Hole and Line work out rectangles and pass them to Stamp, which turns each into four corners for
 * StampQuad. StampQuad places the corners, asks ValueIn for the brush's byte at the pixel centres
 * in their bounding box and combines it with the stored value through Blend. Progress and
 * CutOffProgress only read the values and average them.
 */
#include "engine/reference/ReferenceMask.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

__extension__ typedef __int128 Exact;

long long RoundHalfUp(double v) {
    // Halves go up for negative values too: −2.5 gives −2, where std::lround would give −3.
    return static_cast<long long>(std::floor(v + 0.5));
}

// floor(a / b) for b > 0.
Exact Floor(Exact a, Exact b) {
    Exact q = a / b;
    // Integer division drops the fraction towards zero, so a negative inexact quotient is one too
    // high: −1 / 256 gives 0 and is taken down to −1.
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

long long Byte(float v) {
    return std::isnan(v) ? 0 : RoundHalfUp(std::clamp(static_cast<double>(v), 0.0, 1.0) * 255.0);
}

// False for infinities and NaN as well, since a comparison with NaN fails. The bound, 2^24, keeps
// Cross on doubled coordinates inside a long long.
bool IsNear(float pixels) {
    return std::abs(pixels) <= 16777216.0f;
}

// Twice the signed area of p, q, r (positive when counter-clockwise, y up), in any units.
long long Cross(long long px, long long py, long long qx, long long qy, long long rx, long long ry) {
    return (qx - px) * (ry - py) - (qy - py) * (rx - px);
}

}  // namespace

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
            // Subtract takes the target away from the source: target 200/255 and source 50/255
            // give 0, while ReverseSubtract gives 150/255.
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

ReferenceMask::Placed ReferenceMask::Place(const Corner& corner) const {
    const float px = corner.position.x * static_cast<float>(width_);
    const float py = corner.position.y * static_cast<float>(height_);
    auto fixed = [](float t) {
        return std::isnan(t) ? 0
                             : RoundHalfUp(std::clamp(static_cast<double>(t), -32768.0, 32768.0) * 65536.0);
    };
    // Corners too far away to place (or not numbers) leave out their triangles.
    const bool near = IsNear(px) && IsNear(py);
    // To 1/256 pixel, then to the nearest pixel corner.
    auto onGrid = [](float t) { return static_cast<long long>(Floor(RoundHalfUp(t * 256.0) + 128, 256)); };
    // The two roundings can differ from one: 10.499 becomes 2688/256, which is 10.5, and so goes
    // to corner 11. A corner that is not near gets 0 because converting a huge or NaN float to an
    // integer is undefined; StampQuad must check near before using it.
    return {near ? onGrid(px) : 0, near ? onGrid(py) : 0, fixed(corner.uv.x), fixed(corner.uv.y), near};
}

int ReferenceMask::ValueIn(const Texture2D& brush, const Placed& a, const Placed& b, const Placed& c,
                           long long x, long long y, long long factor) {
    // Doubled coordinates: the centre of pixel (x, y) is (2x + 1, 2y + 1).
    const long long cx = 2 * x + 1, cy = 2 * y + 1;
    const Placed* p[3] = {&a, &b, &c};
    const long long area = Cross(2 * a.x, 2 * a.y, 2 * b.x, 2 * b.y, 2 * c.x, 2 * c.y);
    if (area == 0)
        return -1;
    const long long orientation = area > 0 ? 1 : -1;
    for (int k = 0; k < 3; ++k) {
        // The edge as it runs with the inside on its left.
        const Placed* from = p[k];
        const Placed* to = p[(k + 1) % 3];
        if (orientation < 0)
            std::swap(from, to);
        const long long side = Cross(2 * from->x, 2 * from->y, 2 * to->x, 2 * to->y, cx, cy);
        if (side < 0)
            return -1;
        // Counter-clockwise with y up, a left edge runs down and a top edge runs to the left. The
        // neighbour across an edge runs it the other way, so a centre exactly on it goes to one of
        // the two.
        const long long dx = to->x - from->x, dy = to->y - from->y;
        const bool leftOrTop = dy < 0 || (dy == 0 && dx < 0);
        if (side == 0 && !leftOrTop)
            return -1;
    }
    // centre = a + alpha · (b − a) + beta · (c − a), by Cramer's rule, over area.
    const Exact alpha = Cross(2 * a.x, 2 * a.y, cx, cy, 2 * c.x, 2 * c.y);
    const Exact beta = Cross(2 * a.x, 2 * a.y, 2 * b.x, 2 * b.y, cx, cy);
    auto texel = [&](long long ta, long long tb, long long tc, int size) {
        // coordinate · 65536 = (ta · area + alpha · (tb − ta) + beta · (tc − ta)) / area
        const Exact numerator = Exact{ta} * area + alpha * (tb - ta) + beta * (tc - ta);
        // Floor needs a positive divisor, and area is negative for clockwise corners, such as
        // Stamp's for a rectangle of positive size.
        Exact n = numerator, d = area;
        if (d < 0)
            n = -n, d = -d;
        // (coordinate · size − ½) · 256, rounded half up.
        return static_cast<long long>(
            Floor(Exact{512} * n * size - Exact{65536} * 255 * d, Exact{131072} * d));
    };
    const long long s = texel(a.u, b.u, c.u, brush.width()), t = texel(a.v, b.v, c.v, brush.height());
    // Coordinate 0 gives s = −128, half a texel before the first centre: s0 is −1 and fs 128.
    // alphaAt then reads texel 0 for both −1 and 0, which repeats the edge.
    const long long s0 = Floor(s, 256), t0 = Floor(t, 256);
    const long long fs = s - s0 * 256, ft = t - t0 * 256;
    auto alphaAt = [&](long long i, long long j) -> long long {
        i = std::clamp<long long>(i, 0, brush.width() - 1);
        j = std::clamp<long long>(j, 0, brush.height() - 1);
        return brush.GetPixel32(static_cast<int>(i), static_cast<int>(j)).a;
    };
    // Weights of the four texels in 1/65536.
    const long long sampled = alphaAt(s0, t0) * (256 - fs) * (256 - ft) +
                              alphaAt(s0 + 1, t0) * fs * (256 - ft) + alphaAt(s0, t0 + 1) * (256 - fs) * ft +
                              alphaAt(s0 + 1, t0 + 1) * fs * ft;
    // sampled / (255 · 65536) · factor / 255² · 255, rounded half up.
    const Exact whole = Exact{65536} * 255 * 255;
    return static_cast<int>(Floor(2 * Exact{sampled} * factor + whole, 2 * whole));
}

void ReferenceMask::StampQuad(const Texture2D& brush, const std::array<Corner, 4>& corners,
                              kernels::BlendOp op, Color color) {
    if (brush.width() == 0 || brush.height() == 0)
        return;
    const Placed p[4] = {Place(corners[0]), Place(corners[1]), Place(corners[2]), Place(corners[3])};
    // Corners 0 and 2 are in both triangles, so either one being too far drops the whole quad,
    // while corner 1 or 3 drops one triangle.
    const bool first = p[0].near && p[1].near && p[2].near, second = p[2].near && p[3].near && p[0].near;
    const long long factor = Byte(color.r) * Byte(color.a);
    // The box starts inside out, so the loops below do nothing when no corner is near.
    long long x0 = width_, x1 = 0, y0 = height_, y1 = 0;
    for (const Placed& q : p) {
        if (!q.near)
            continue;
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    for (long long y = std::max(0LL, y0); y < std::min<long long>(height_, y1); ++y) {
        for (long long x = std::max(0LL, x0); x < std::min<long long>(width_, x1); ++x) {
            int brushValue = first ? ValueIn(brush, p[0], p[1], p[2], x, y, factor) : -1;
            // The second triangle is asked only when the first does not own the centre, so a quad
            // blends a pixel at most once.
            if (brushValue < 0 && second)
                brushValue = ValueIn(brush, p[2], p[3], p[0], x, y, factor);
            if (brushValue < 0)
                continue;
            double& dst = values_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
            // Rounding back to k/255 after each blend models a byte target and stops
            // floating-point error from building up over many stamps.
            dst = std::round(Blend(dst, brushValue / 255.0, op) * 255.0) / 255.0;
        }
    }
}

void ReferenceMask::Stamp(const Texture2D& brush, Rect rect, kernels::BlendOp op, Color color) {
    StampQuad(brush,
              {Corner{{rect.xMin(), rect.yMax()}, {0, 1}}, Corner{{rect.xMax(), rect.yMax()}, {1, 1}},
               Corner{{rect.xMax(), rect.yMin()}, {1, 0}}, Corner{{rect.xMin(), rect.yMin()}, {0, 0}}},
              op, color);
}

bool ReferenceMask::IsOnMask(Rect rect) {
    auto inside = [](float x, float y) { return x >= 0 && x <= 1 && y >= 0 && y <= 1; };
    return inside(rect.xMin(), rect.yMax()) || inside(rect.xMax(), rect.yMax()) ||
           inside(rect.xMin(), rect.yMin()) || inside(rect.xMax(), rect.yMin());
}

void ReferenceMask::Hole(const Brush& brush, Vector2 centre, float multiplier, kernels::BlendOp op) {
    // Sizes and centre are in surface image pixels until divided by imageSize. A 64-pixel brush at
    // scale 0.5 centred on x = 100 of a 512-pixel image spans 84 to 116, so x is 84/512 and the
    // width 32/512.
    const float w = static_cast<float>(brush.texture->width()) * brush.scale.x * multiplier;
    const float h = static_cast<float>(brush.texture->height()) * brush.scale.y * multiplier;
    const Rect rect{(centre.x - w * 0.5f) / brush.imageSize.x, (centre.y - h * 0.5f) / brush.imageSize.y,
                    w / brush.imageSize.x, h / brush.imageSize.y};
    if (IsOnMask(rect))
        Stamp(*brush.texture, rect, op);
}

void ReferenceMask::Line(const Brush& brush, Vector2 start, Vector2 end, float multiplier,
                         kernels::BlendOp op) {
    // The length loses its fraction before the division: length 10.9 with quality 3 gives 3 holes,
    // at 0, 1/3 and 2/3 of the way and none at end. A line shorter than quality gives 0 holes, and
    // the division by quads is not reached.
    const int quads = static_cast<int>((end - start).magnitude()) / brush.quality;
    for (int i = 0; i < quads; ++i)
        Hole(brush, start + (end - start) / static_cast<float>(quads) * static_cast<float>(i), multiplier,
             op);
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
    // The half-open block of source texels under the pixel. With 10 texels over 4 pixels, pixel 1
    // covers texels 2 to 4; with fewer texels than pixels the max keeps one texel in the block.
    int sx0 = static_cast<int>(static_cast<long long>(x) * sw / width_);
    int sx1 = std::max(sx0 + 1, static_cast<int>(static_cast<long long>(x + 1) * sw / width_));
    int sy0 = static_cast<int>(static_cast<long long>(y) * sh / height_);
    int sy1 = std::max(sy0 + 1, static_cast<int>(static_cast<long long>(y + 1) * sh / height_));
    for (int sy = sy0; sy < sy1; ++sy) {
        for (int sx = sx0; sx < sx1; ++sx) {
            if (source.GetPixel32(sx, sy).a > 0.0f)
                return true;
        }
    }
    return false;
}

float ReferenceMask::CutOffProgress(const Texture2D& source) const {
    // Shows reads at least one texel, so a source without any must not reach it.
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
