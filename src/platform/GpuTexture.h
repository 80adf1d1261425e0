#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/RectInt.h"

namespace platform {

// A texture as a draw list names it: the handle and the revision of its contents. Every upload gives a
// texture a new revision, unique across all textures, so equal references mean equal pictures.
struct TextureRef {
    SDL_Texture* texture = nullptr;
    std::uint64_t revision = 0;
    bool operator==(const TextureRef&) const = default;
};

// An SDL texture owned by one of the platform's caches. Images come in engine order (row 0 at the
// bottom, straight RGBA) and are stored top row first in the renderer's native 32-bit format.
class GpuTexture {
  public:
    // Static textures are uploaded now and then, streaming ones often; a target is drawn into.
    enum class Access { Static, Streaming, Target };

    GpuTexture() = default;
    // A null texture (valid() false) when SDL cannot make one; the error is logged.
    GpuTexture(SDL_Renderer* renderer, int width, int height, Access access);
    ~GpuTexture();
    GpuTexture(GpuTexture&& other) noexcept;
    GpuTexture& operator=(GpuTexture&& other) noexcept;
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    bool valid() const { return texture_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    TextureRef ref() const { return {texture_, revision_}; }

    // Replaces the pixels of rect (engine coordinates); pixels points at pixel (rect.x, rect.y) and rows
    // go upwards stride pixels apart.
    void Upload(engine::RectInt rect, const engine::Color32* pixels, int stride);
    // Replaces the whole texture from an SDL surface (text).
    void Upload(SDL_Surface* surface);

  private:
    void Reset();

    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t revision_ = 0;
    std::vector<std::uint32_t> staging_;
};

}  // namespace platform
