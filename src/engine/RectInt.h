#pragma once

#include <algorithm>

namespace engine {

/// An integer pixel rectangle: x and y name the lower-left pixel, xMax and yMax are exclusive.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int xMin() const { return x; }
    constexpr int yMin() const { return y; }
    constexpr int xMax() const { return x + width; }
    constexpr int yMax() const { return y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr long long area() const { return empty() ? 0 : static_cast<long long>(width) * height; }

    static constexpr RectInt FromMinMax(int x0, int y0, int x1, int y1) { return {x0, y0, x1 - x0, y1 - y0}; }
    /// The common part, empty when the two do not overlap.
    static constexpr RectInt Intersect(const RectInt& a, const RectInt& b) {
        RectInt r = FromMinMax(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.xMax(), b.xMax()),
                               std::min(a.yMax(), b.yMax()));
        return r.empty() ? RectInt{} : r;
    }
    /// The smallest rectangle holding both; an empty rectangle adds nothing.
    static constexpr RectInt Union(const RectInt& a, const RectInt& b) {
        if (a.empty())
            return b;
        if (b.empty())
            return a;
        return FromMinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.xMax(), b.xMax()),
                          std::max(a.yMax(), b.yMax()));
    }
    /// Holding all of o.
    constexpr bool Contains(const RectInt& o) const {
        return o.x >= x && o.y >= y && o.xMax() <= xMax() && o.yMax() <= yMax();
    }
    /// Overlapping or sharing an edge.
    constexpr bool Touches(const RectInt& o) const {
        return o.x <= xMax() && x <= o.xMax() && o.y <= yMax() && y <= o.yMax();
    }
    constexpr bool operator==(const RectInt&) const = default;
};

}  // namespace engine
