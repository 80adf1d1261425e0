#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "engine/Vector2.h"

namespace engine {

// Where a draw's pixels go: vertex positions in target pixels are taken to 1/256 pixel (so that the
// rounding errors of a transform, a turn by a right angle say, do not decide) and then to the nearest
// pixel corner, halves up; a pixel is drawn when its centre lies inside a triangle of snapped corners. All of
// it is exact integer arithmetic, so every path that places pixels by this rule places the same ones.
struct PixelCorner {
    std::int64_t x = 0;
    std::int64_t y = 0;
    bool operator==(const PixelCorner&) const = default;
};

// floor(v) of a value well inside the 64-bit range, without a library call.
inline std::int64_t Floor(double v) {
    const auto truncated = static_cast<std::int64_t>(v);
    return static_cast<double>(truncated) > v ? truncated - 1 : truncated;
}

// floor(v + ½), the half added in double.
inline std::int64_t RoundHalfUp(double v) {
    return Floor(v + 0.5);
}

// Beyond this many pixels from the origin a vertex is not drawn (the exact products stay in range).
inline constexpr float kMaxPixelCoordinate = 1 << 24;

// The snapped position of one coordinate; false for one too far away or not a number.
inline bool SnapCoordinate(float v, std::int64_t& snapped) {
    if (!(std::abs(v) <= kMaxPixelCoordinate))
        return false;
    // To 1/256 pixel halves up, floor(256v + ½), then to a corner halves up, floor((fine + 128) / 256):
    // together floor(v + 128.5 / 256), taken by truncation after an offset that keeps the sum positive.
    // The sum is exact in double wherever it lies near a whole number.
    constexpr std::int64_t kOffset = std::int64_t{1} << 25;
    snapped =
        static_cast<std::int64_t>(static_cast<double>(v) + (static_cast<double>(kOffset) + 128.5 / 256.0)) -
        kOffset;
    return true;
}

// The snapped position, or nothing for a vertex too far away or not a number.
inline std::optional<PixelCorner> SnapToPixelCorner(Vector2 pixel) {
    PixelCorner corner;
    if (!SnapCoordinate(pixel.x, corner.x) || !SnapCoordinate(pixel.y, corner.y))
        return std::nullopt;
    return corner;
}

// An axis-aligned rectangle of snapped corners, drawn as a quad in the layout meshes are built with:
// corners k..k+3 top left, top right, bottom right, bottom left; triangles k k+1 k+2 and k+2 k+3 k.
// Its pixels are the columns left..right − 1 and the rows bottom..top − 1.
struct LaidOutRect {
    std::int64_t left = 0, bottom = 0, right = 0, top = 0;

    // False when the six indices and their corners are not such a quad, or it covers no pixel.
    bool Read(std::span<const Vector2> pixels, const int* indices) {
        const int k = indices[0];
        if (k < 0 || static_cast<std::size_t>(k) + 4 > pixels.size() || indices[1] != k + 1 ||
            indices[2] != k + 2 || indices[3] != k + 2 || indices[4] != k + 3 || indices[5] != k)
            return false;
        const Vector2* p = pixels.data() + static_cast<std::ptrdiff_t>(k);
        // The top left and bottom right corners give the rectangle; the other two must snap onto it.
        if (!SnapCoordinate(p[0].x, left) || !SnapCoordinate(p[0].y, top) || !SnapCoordinate(p[2].x, right) ||
            !SnapCoordinate(p[2].y, bottom) || !(left < right && bottom < top))
            return false;
        // Corners that already line up need no snapping of their own.
        const bool lined = p[3].x == p[0].x && p[2].x == p[1].x && p[1].y == p[0].y && p[3].y == p[2].y;
        return lined ||
               (Snaps(p[1].x, right) && Snaps(p[1].y, top) && Snaps(p[3].x, left) && Snaps(p[3].y, bottom));
    }

  private:
    static bool Snaps(float v, std::int64_t to) {
        std::int64_t snapped = 0;
        return SnapCoordinate(v, snapped) && snapped == to;
    }
};

// One row of pixels inside a triangle: x in [x0, x1). edge[k] / total is the weight of vertex k (as
// given, whatever the winding) at the centre of pixel x0, and step[k] / total its change per pixel to
// the right; all exact.
struct TriangleSpan {
    int y = 0;
    int x0 = 0;
    int x1 = 0;
    std::int64_t edge[3] = {0, 0, 0};
    std::int64_t step[3] = {0, 0, 0};
    std::int64_t total = 1;
};

// Visits the rows of pixels whose centres lie inside the triangle, clipped to width × height. A centre
// on an edge belongs to the triangle only for its left and top edges, so two triangles sharing an edge
// never both cover a pixel and never both miss it.
template <typename VisitSpan>
void RasterizeTriangle(PixelCorner a, PixelCorner b, PixelCorner c, int width, int height,
                       VisitSpan&& visit) {
    // Doubled coordinates put pixel centres on integers: centre of pixel (x, y) is (2x + 1, 2y + 1).
    PixelCorner v[3] = {{2 * a.x, 2 * a.y}, {2 * b.x, 2 * b.y}, {2 * c.x, 2 * c.y}};
    auto edge = [](PixelCorner from, PixelCorner to, std::int64_t px, std::int64_t py) {
        return (to.x - from.x) * (py - from.y) - (to.y - from.y) * (px - from.x);
    };
    std::int64_t area = edge(v[0], v[1], v[2].x, v[2].y);
    if (area == 0)
        return;
    int order[3] = {0, 1, 2};
    if (area < 0) {  // make the winding counter-clockwise (y up)
        std::swap(v[1], v[2]);
        std::swap(order[1], order[2]);
        area = -area;
    }
    // Edge k runs from v[k+1] to v[k+2]; its value is the weight of v[k] times the area.
    bool tieInside[3];
    for (int k = 0; k < 3; ++k) {
        PixelCorner from = v[(k + 1) % 3], to = v[(k + 2) % 3];
        std::int64_t dy = to.y - from.y, dx = to.x - from.x;
        tieInside[k] = dy < 0 || (dy == 0 && dx < 0);  // left edge, or top edge
    }
    // Centres strictly inside the corners' box: pixels from the lowest corner up to below the highest.
    auto range = [](std::int64_t lo, std::int64_t hi, int size) {
        return std::pair<int, int>{static_cast<int>(std::clamp<std::int64_t>(lo / 2, 0, size)),
                                   static_cast<int>(std::clamp<std::int64_t>(hi / 2, 0, size))};
    };
    auto [px0, px1] = range(std::min({v[0].x, v[1].x, v[2].x}), std::max({v[0].x, v[1].x, v[2].x}), width);
    auto [py0, py1] = range(std::min({v[0].y, v[1].y, v[2].y}), std::max({v[0].y, v[1].y, v[2].y}), height);
    std::int64_t step[3];
    for (int k = 0; k < 3; ++k)
        step[k] = -2 * (v[(k + 2) % 3].y - v[(k + 1) % 3].y);
    for (int y = py0; y < py1; ++y) {
        std::int64_t e[3];
        for (int k = 0; k < 3; ++k)
            e[k] = edge(v[(k + 1) % 3], v[(k + 2) % 3], 2 * px0 + 1, 2 * y + 1);
        TriangleSpan span;
        span.y = y;
        span.x0 = px1;
        span.x1 = px0;
        for (int x = px0; x < px1; ++x) {
            bool inside = true;
            for (int k = 0; k < 3 && inside; ++k)
                inside = e[k] > 0 || (e[k] == 0 && tieInside[k]);
            if (inside) {
                if (span.x0 > x) {
                    span.x0 = x;
                    for (int k = 0; k < 3; ++k)
                        span.edge[order[k]] = e[k];
                }
                span.x1 = x + 1;
            }
            for (int k = 0; k < 3; ++k)
                e[k] += step[k];
        }
        if (span.x0 >= span.x1)
            continue;
        for (int k = 0; k < 3; ++k)
            span.step[order[k]] = step[k];
        span.total = area;
        visit(span);
    }
}

}  // namespace engine
