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
    AddTriangles(texture, corners, 4, kQuad, 6);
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
