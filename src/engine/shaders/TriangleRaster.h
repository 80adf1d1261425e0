#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "engine/Vector2.h"

namespace engine {

// An axis-aligned rectangle in target pixels, drawn as a quad in the layout meshes are built with:
// corners k..k+3 top left, top right, bottom right, bottom left; triangles k k+1 k+2 and k+2 k+3 k.
struct LaidOutRect {
    float left = 0, bottom = 0, right = 0, top = 0;

    // False when the six indices and their corners are not such a quad, or it is empty.
    bool Read(std::span<const Vector2> pixels, const int* indices) {
        const int k = indices[0];
        if (k < 0 || static_cast<std::size_t>(k) + 4 > pixels.size() || indices[1] != k + 1 ||
            indices[2] != k + 2 || indices[3] != k + 2 || indices[4] != k + 3 || indices[5] != k)
            return false;
        const Vector2* p = pixels.data() + k;
        left = p[0].x, right = p[1].x, top = p[0].y, bottom = p[2].y;
        return p[3].x == left && p[2].x == right && p[1].y == top && p[3].y == bottom && left < right &&
               bottom < top;
    }
};

// One row of pixels inside a triangle: x in [x0, x1), with the barycentric weights of the first
// pixel's centre and their change per pixel to the right.
struct TriangleSpan {
    int y = 0;
    int x0 = 0;
    int x1 = 0;
    float weight[3] = {0, 0, 0};
    float step[3] = {0, 0, 0};
};

// Visits the rows of pixels whose centres lie inside the triangle, clipped to width × height.
// Pixels on an edge belong to the triangle only for top and left edges, so two triangles sharing an
// edge never both cover a pixel. Weights refer to a, b, c as given, whatever the winding.
template <typename VisitSpan>
void RasterizeTriangle(Vector2 a, Vector2 b, Vector2 c, int width, int height, VisitSpan&& visit) {
    auto edge = [](Vector2 from, Vector2 to, Vector2 p) {
        return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
    };
    float area = edge(a, b, c);
    if (area == 0.0f || !std::isfinite(area))
        return;
    int order[3] = {0, 1, 2};
    Vector2 v[3] = {a, b, c};
    if (area < 0.0f) {  // make the winding counter-clockwise (y up)
        std::swap(v[1], v[2]);
        std::swap(order[1], order[2]);
        area = -area;
    }
    // Edge k runs from v[k+1] to v[k+2]; its value is the weight of v[k] times the area.
    auto ownsTies = [&](int k) {
        Vector2 from = v[(k + 1) % 3], to = v[(k + 2) % 3];
        float dy = to.y - from.y, dx = to.x - from.x;
        return dy < 0.0f || (dy == 0.0f && dx < 0.0f);  // left edge, or top edge
    };
    bool tieInside[3] = {ownsTies(0), ownsTies(1), ownsTies(2)};
    float minX = std::min({v[0].x, v[1].x, v[2].x}), maxX = std::max({v[0].x, v[1].x, v[2].x});
    float minY = std::min({v[0].y, v[1].y, v[2].y}), maxY = std::max({v[0].y, v[1].y, v[2].y});
    // Clamp in floating point first so far-away vertices cannot overflow the integer bounds.
    auto lower = [](float v, int size) {
        return static_cast<int>(std::floor(std::clamp(v, 0.0f, static_cast<float>(size))));
    };
    auto upper = [](float v, int size) {
        return static_cast<int>(std::ceil(std::clamp(v, 0.0f, static_cast<float>(size)))) + 1;
    };
    int px0 = lower(minX, width), px1 = std::min(width, upper(maxX, width));
    int py0 = lower(minY, height), py1 = std::min(height, upper(maxY, height));
    for (int y = py0; y < py1; ++y) {
        TriangleSpan span;
        span.y = y;
        span.x0 = px1;
        span.x1 = px0;
        for (int x = px0; x < px1; ++x) {
            Vector2 p{x + 0.5f, y + 0.5f};
            bool inside = true;
            for (int k = 0; k < 3 && inside; ++k) {
                float e = edge(v[(k + 1) % 3], v[(k + 2) % 3], p);
                inside = e > 0.0f || (e == 0.0f && tieInside[k]);
            }
            if (!inside)
                continue;
            span.x0 = std::min(span.x0, x);
            span.x1 = std::max(span.x1, x + 1);
        }
        if (span.x0 >= span.x1)
            continue;
        Vector2 p{span.x0 + 0.5f, y + 0.5f};
        for (int k = 0; k < 3; ++k) {
            Vector2 from = v[(k + 1) % 3], to = v[(k + 2) % 3];
            span.weight[order[k]] = edge(from, to, p) / area;
            span.step[order[k]] = -(to.y - from.y) / area;
        }
        visit(span);
    }
}

}  // namespace engine
