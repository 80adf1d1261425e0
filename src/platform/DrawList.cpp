#include "platform/DrawList.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

// SDL's software rasteriser goes wrong on large textured triangles (streaks, seams, and reads past the
// texture), so a quad larger than this on screen is drawn as a grid of smaller ones.
constexpr float kMaxQuadSide = 256.0f;

float Distance(const SDL_FPoint& a, const SDL_FPoint& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

SDL_FPoint Lerp(const SDL_FPoint& a, const SDL_FPoint& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// A point of the quad at (s, t), 0 to 1 along its edges 0-1 and 0-3. Sprite quads are parallelograms,
// so this is exact.
SDL_Vertex At(const SDL_Vertex (&corners)[4], float s, float t) {
    SDL_Vertex v = corners[0];
    v.position = Lerp(Lerp(corners[0].position, corners[1].position, s),
                      Lerp(corners[3].position, corners[2].position, s), t);
    v.tex_coord = Lerp(Lerp(corners[0].tex_coord, corners[1].tex_coord, s),
                       Lerp(corners[3].tex_coord, corners[2].tex_coord, s), t);
    return v;
}

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

SDL_Color ToSdlColor(float r, float g, float b, float a) {
    return {Channel(r), Channel(g), Channel(b), Channel(a)};
}

void DrawList::Reset(SDL_Rect viewport, SDL_Color background) {
    viewport_ = viewport;
    background_ = background;
    for (std::size_t i = 0; i < used_; ++i) {
        batches_[i].vertices.clear();
        batches_[i].indices.clear();
    }
    used_ = 0;
}

void DrawList::AddTriangles(TextureRef texture, const SDL_Vertex* vertices, int vertexCount,
                            const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0)
        return;
    if (used_ == 0 || batches_[used_ - 1].texture != texture) {
        if (used_ == batches_.size())
            batches_.emplace_back();
        batches_[used_].texture = texture;
        ++used_;
    }
    Batch& batch = batches_[used_ - 1];
    const int base = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i)
        batch.indices.push_back(base + indices[i]);
}

void DrawList::AddQuad(TextureRef texture, const SDL_Vertex (&corners)[4]) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    const float across = std::max(Distance(corners[0].position, corners[1].position),
                                  Distance(corners[3].position, corners[2].position));
    const float down = std::max(Distance(corners[0].position, corners[3].position),
                                Distance(corners[1].position, corners[2].position));
    const int columns = std::max(1, static_cast<int>(std::ceil(across / kMaxQuadSide)));
    const int rows = std::max(1, static_cast<int>(std::ceil(down / kMaxQuadSide)));
    if (!texture.texture || (columns == 1 && rows == 1)) {
        AddTriangles(texture, corners, 4, kQuad, 6);
        return;
    }
    for (int row = 0; row < rows; ++row) {
        const float t0 = static_cast<float>(row) / rows, t1 = static_cast<float>(row + 1) / rows;
        for (int column = 0; column < columns; ++column) {
            const float s0 = static_cast<float>(column) / columns,
                        s1 = static_cast<float>(column + 1) / columns;
            const SDL_Vertex cell[4] = {At(corners, s0, t0), At(corners, s1, t0), At(corners, s1, t1),
                                        At(corners, s0, t1)};
            AddTriangles(texture, cell, 4, kQuad, 6);
        }
    }
}

void DrawList::Execute(SDL_Renderer* renderer) const {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, background_.r, background_.g, background_.b, 255);
    SDL_RenderFillRect(renderer, &viewport_);
    SDL_RenderSetClipRect(renderer, &viewport_);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (std::size_t i = 0; i < used_; ++i) {
        const Batch& batch = batches_[i];
        SDL_RenderGeometry(renderer, batch.texture.texture, batch.vertices.data(),
                           static_cast<int>(batch.vertices.size()), batch.indices.data(),
                           static_cast<int>(batch.indices.size()));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

bool DrawList::operator==(const DrawList& other) const {
    if (used_ != other.used_ || !SDL_RectEquals(&viewport_, &other.viewport_) ||
        background_.r != other.background_.r || background_.g != other.background_.g ||
        background_.b != other.background_.b)
        return false;
    for (std::size_t i = 0; i < used_; ++i) {
        const Batch& a = batches_[i];
        const Batch& b = other.batches_[i];
        if (a.texture != b.texture || a.indices != b.indices ||
            !std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), b.vertices.end(),
                        SameVertex))
            return false;
    }
    return true;
}

}  // namespace platform
