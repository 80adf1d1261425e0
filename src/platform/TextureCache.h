#pragma once

#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "engine/Texture2D.h"
#include "platform/GpuTexture.h"

namespace platform {

// SDL textures for engine images, made on first draw, uploaded again when an image's version moves and
// freed once the image itself is gone (its sprites and materials released it).
class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Empty reference when the image is null or empty, or SDL cannot hold it.
    TextureRef Get(const engine::Texture2DPtr& image);
    // Frees the textures of images that no longer exist.
    void Sweep();
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<engine::Texture2D> image;
        std::uint64_t version = 0;
        GpuTexture texture;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<const engine::Texture2D*, Entry> entries_;
};

}  // namespace platform
