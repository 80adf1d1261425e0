/*
 * Gathers a frame's textured and plain triangles into batches, one for each run of the same
 * texture, and plays them back through an SDL renderer. Reset starts a frame, AddTriangles and
 * AddQuad append in drawing order, and Execute draws the result. Geometry is shaped on the way in:
 * nearly upright quads are snapped to their rectangle and large textured triangles are split. A
 * batch also remembers where its textured quads lie, so that Execute can put cached pictures in
 * their place.
 */
#include "platform/DrawList.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Compares exactly, with no tolerance: even a tiny move of a corner makes two lists differ and the
// frame count as changed.
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

// Corners closer than this (output pixels) to a rectangle's edge lie on it: a rounding error of the
// transforms, which would keep SDL from seeing the rectangle.
constexpr float kEdgeSnap = 1.0f / 64.0f;

bool Near(float a, float b) {
    return std::fabs(a - b) <= kEdgeSnap;
}

// Whether the quad is an upright rectangle whose texture follows it without turning; if so its corners
// are moved exactly onto the rectangle.
bool SnapUpright(SDL_Vertex (&corners)[4]) {
    // The bounding box of the corners is the candidate rectangle.
    float left = corners[0].position.x, right = left, top = corners[0].position.y, bottom = top;
    for (const SDL_Vertex& c : corners) {
        left = std::min(left, c.position.x), right = std::max(right, c.position.x);
        top = std::min(top, c.position.y), bottom = std::max(bottom, c.position.y);
    }
    // A box this thin has no distinct opposite edges to snap to.
    if (Near(left, right) || Near(top, bottom))
        return false;
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& a = corners[i];
        const SDL_Vertex& b = corners[(i + 1) % 4];
        // Along an upright side one texture coordinate stays, the one across it.
        const bool vertical = Near(a.position.x, b.position.x) && a.tex_coord.x == b.tex_coord.x;
        const bool horizontal = Near(a.position.y, b.position.y) && a.tex_coord.y == b.tex_coord.y;
        // Just one of the two must hold. A slanted side gives neither, and so does a texture
        // turned by 90 degrees, since the wrong coordinate changes along the side; two corners
        // falling together can give both.
        if (vertical == horizontal)
            return false;
        const bool onX = Near(a.position.x, left) || Near(a.position.x, right);
        const bool onY = Near(a.position.y, top) || Near(a.position.y, bottom);
        if (!onX || !onY)
            return false;
    }
    // Corners move only after all four sides have passed, so a refused quad keeps its exact
    // positions.
    for (SDL_Vertex& c : corners) {
        c.position.x = Near(c.position.x, left) ? left : right;
        c.position.y = Near(c.position.y, top) ? top : bottom;
    }
    return true;
}

// Picks the corner with the smallest x + y, the earliest on a tie. For a rectangle from (10, 20)
// to (30, 40) the sums are 30, 50, 70 and 50, so (10, 20) wins.
int TopLeft(const SDL_Vertex (&corners)[4]) {
    int topLeft = 0;
    for (int i = 1; i < 4; ++i) {
        const SDL_FPoint p = corners[i].position;
        const SDL_FPoint best = corners[topLeft].position;
        if (p.x + p.y < best.x + best.y)
            topLeft = i;
    }
    return topLeft;
}

// Output pixels; SDL's software renderer samples outside the texture on textured triangles wider or
// taller than this.
constexpr float kLargestTexturedSpan = 256.0f;

// The longer side of the triangle's bounding box, as the largest distance between two corners
// along either axis.
float Span(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::max({std::fabs(a.position.x - b.position.x), std::fabs(b.position.x - c.position.x),
                     std::fabs(a.position.x - c.position.x), std::fabs(a.position.y - b.position.y),
                     std::fabs(b.position.y - c.position.y), std::fabs(a.position.y - c.position.y)});
}

// The sum is taken as int, so it cannot wrap; halves round up, 254 and 255 giving 255.
Uint8 Halfway(Uint8 a, Uint8 b) {
    return static_cast<Uint8>((a + b + 1) / 2);
}

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {Halfway(a.color.r, b.color.r), Halfway(a.color.g, b.color.g), Halfway(a.color.b, b.color.b),
             Halfway(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

SDL_Color ToSdlColor(float r, float g, float b, float a) {
    return {Channel(r), Channel(g), Channel(b), Channel(a)};
}

void AppendTexturedQuad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int first,
                        bool upright) {
    if (upright) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        return;
    }
    AppendTexturedTriangle(vertices, indices, first, first + 1, first + 2);
    AppendTexturedTriangle(vertices, indices, first, first + 2, first + 3);
}

void AppendTexturedTriangle(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int a, int b,
                            int c) {
    // Copies, not references: the insert below may move the vector's storage.
    const SDL_Vertex va = vertices[a], vb = vertices[b], vc = vertices[c];
    if (Span(va, vb, vc) <= kLargestTexturedSpan) {
        indices.insert(indices.end(), {a, b, c});
        return;
    }
    // SDL interpolates every attribute linearly across a triangle, so its four halves draw it alike.
    const int ab = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {Midpoint(va, vb), Midpoint(vb, vc), Midpoint(vc, va)});
    const int bc = ab + 1, ca = ab + 2;
    // Three corner triangles and the middle one, wound the same way as the whole. Each has half
    // its span, so the recursion ends: a span of 600 goes to 300, then 150, making 16 triangles.
    AppendTexturedTriangle(vertices, indices, a, ab, ca);
    AppendTexturedTriangle(vertices, indices, ab, b, bc);
    AppendTexturedTriangle(vertices, indices, ca, bc, c);
    AppendTexturedTriangle(vertices, indices, ab, bc, ca);
}

void DrawList::Reset(SDL_Rect viewport, SDL_Color background) {
    viewport_ = viewport;
    background_ = background;
    // Clearing keeps the vectors' capacity for the next frame. It also keeps the rule BatchFor
    // relies on, that batches from used_ on are empty.
    for (std::size_t i = 0; i < used_; ++i) {
        batches_[i].vertices.clear();
        batches_[i].indices.clear();
        batches_[i].quads.clear();
    }
    used_ = 0;
}

DrawList::Batch& DrawList::BatchFor(TextureRef texture) {
    // Only the last batch may be extended; joining an earlier one with the same texture would
    // change the drawing order. The returned reference holds until the next batch is added, as
    // batches_ may then move.
    if (used_ == 0 || batches_[used_ - 1].texture != texture) {
        if (used_ == batches_.size())
            batches_.emplace_back();
        batches_[used_].texture = texture;
        ++used_;
    }
    return batches_[used_ - 1];
}

void DrawList::AddTriangles(TextureRef texture, const SDL_Vertex* vertices, int vertexCount,
                            const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0)
        return;
    Batch& batch = BatchFor(texture);
    // The caller's indices count from its own first vertex, so they are shifted by what the batch
    // already holds.
    const int base = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices, vertices + vertexCount);
    if (!texture.texture) {
        for (int i = 0; i < indexCount; ++i)
            batch.indices.push_back(base + indices[i]);
        return;
    }
    // Indices left over after the last full triangle are ignored: seven make two triangles.
    for (int i = 0; i + 2 < indexCount; i += 3)
        AppendTexturedTriangle(batch.vertices, batch.indices, base + indices[i], base + indices[i + 1],
                               base + indices[i + 2]);
}

void DrawList::AddQuad(TextureRef texture, const SDL_Vertex (&corners)[4]) {
    SDL_Vertex snapped[4] = {corners[0], corners[1], corners[2], corners[3]};
    // SDL's software renderer copies a pair of triangles as a rectangle (far faster than rasterising
    // them, and sampled correctly at any size) when they share the diagonal from the top-left to the
    // bottom-right corner, judging by the positions alone: a quad whose texture is turned takes the
    // other diagonal, or SDL would mirror it.
    const bool upright = SnapUpright(snapped);
    // Only the starting corner changes; the order around the quad stays. If corner 3 is the
    // top-left, an upright quad starts at 3 and a turned one at (3 + 1) % 4 = 0, which moves the
    // shared diagonal to the other pair of corners.
    const int first = (TopLeft(snapped) + (upright ? 0 : 1)) % 4;
    const SDL_Vertex placed[4] = {snapped[first], snapped[(first + 1) % 4], snapped[(first + 2) % 4],
                                  snapped[(first + 3) % 4]};
    Batch& batch = BatchFor(texture);
    const int base = static_cast<int>(batch.vertices.size());
    const int firstIndex = static_cast<int>(batch.indices.size());
    batch.vertices.insert(batch.vertices.end(), placed, placed + 4);
    if (!texture.texture) {
        batch.indices.insert(batch.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        return;
    }
    AppendTexturedQuad(batch.vertices, batch.indices, base, upright);
    // The end is read after appending, because a split quad adds more than six indices. Plain
    // quads return earlier and are not recorded, as they have no texture to make a picture from.
    batch.quads.push_back({base, firstIndex, static_cast<int>(batch.indices.size())});
}

void DrawList::Execute(SDL_Renderer* renderer, DrawnTextureCache& drawn) const {
    // Pictures are drawn first: drawing one switches the renderer's target.
    std::vector<DrawnTextureCache::Copy> copies;
    if (drawn.active()) {
        // Collects one entry for each recorded quad, empty ones included; the drawing loop below
        // walks batches and quads in the same order and relies on that to match them up.
        for (std::size_t i = 0; i < used_; ++i) {
            const Batch& batch = batches_[i];
            for (const Quad& quad : batch.quads)
                copies.push_back(drawn.Prepare(batch.texture, &batch.vertices[quad.corners]));
        }
    }
    // A clip left on the renderer would cut off part of the background fill.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const SDL_Rect whole{0, 0, width, height};
    // Bars only where the viewport leaves room for them.
    if (!SDL_RectEquals(&viewport_, &whole)) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    SDL_SetRenderDrawColor(renderer, background_.r, background_.g, background_.b, 255);
    SDL_RenderFillRect(renderer, &viewport_);
    SDL_RenderSetClipRect(renderer, &viewport_);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    std::size_t copy = 0;
    for (std::size_t i = 0; i < used_; ++i) {
        const Batch& batch = batches_[i];
        // Draws a range of the batch's indices, skipping empty ranges. The whole vertex array is
        // passed each time because indices count from the batch's start.
        auto draw = [&](int from, int to) {
            if (to > from)
                SDL_RenderGeometry(renderer, batch.texture.texture, batch.vertices.data(),
                                   static_cast<int>(batch.vertices.size()), batch.indices.data() + from,
                                   to - from);
        };
        // Indices before this one are already on screen, as triangles or as pictures. With three
        // quads of six indices where only the second has a picture, the calls are draw(0, 6), the
        // picture, then draw(12, 18), which keeps the drawing order.
        int drawnUpTo = 0;
        if (drawn.active()) {
            for (const Quad& quad : batch.quads) {
                // The counter must advance for quads without a picture too, or later quads would
                // get the wrong copy.
                const DrawnTextureCache::Copy& prepared = copies[copy++];
                if (!prepared.picture)
                    continue;
                draw(drawnUpTo, quad.firstIndex);
                drawn.Draw(prepared);
                drawnUpTo = quad.endIndex;
            }
        }
        // Draws what follows the last picture, or the whole batch when no picture was used.
        draw(drawnUpTo, static_cast<int>(batch.indices.size()));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    // Comes after the last Draw: it frees the pictures this frame did not use and moves on the
    // frame count that Prepare compares with.
    drawn.EndFrame();
}

bool DrawList::operator==(const DrawList& other) const {
    // The background's alpha is left out, since Execute fills with 255 whatever it is. Batches
    // beyond used_ are not compared either, being only spare storage.
    if (used_ != other.used_ || !SDL_RectEquals(&viewport_, &other.viewport_) ||
        background_.r != other.background_.r || background_.g != other.background_.g ||
        background_.b != other.background_.b)
        return false;
    for (std::size_t i = 0; i < used_; ++i) {
        const Batch& a = batches_[i];
        const Batch& b = other.batches_[i];
        // Order matters throughout: the same triangles added in another sequence compare as
        // different, as overlapping ones could blend differently.
        if (a.texture != b.texture || a.indices != b.indices || a.quads != b.quads ||
            !std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), b.vertices.end(),
                        SameVertex))
            return false;
    }
    return true;
}

}  // namespace platform
