/*
 * Mirrors engine images as GPU textures and uploads pixels when an image's version differs from
 * the one last sent. Entries are keyed by address but hold the image weakly, so the cache keeps no
 * image alive, and Sweep frees the textures of images that are gone.
 */
#include "platform/TextureCache.h"

#include <iterator>

namespace platform {

TextureRef TextureCache::Get(const engine::Texture2DPtr& image) {
    if (!image || image->width() <= 0 || image->height() <= 0)
        return {};
    Entry& entry = entries_[image.get()];
    // An entry left by a dead image at the same address is not this image's.
    const bool fresh = entry.image.lock() != image || entry.texture.width() != image->width() ||
                       entry.texture.height() != image->height();
    if (fresh) {
        entry.image = image;
        entry.texture = GpuTexture(renderer_, image->width(), image->height(), GpuTexture::Access::Static);
        entry.version = 0;
    }
    if (entry.version != image->version()) {
        entry.texture.Upload({0, 0, image->width(), image->height()}, image->data(), image->width());
        entry.version = image->version();
    }
    return entry.texture.ref();
}

void TextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Erasing returns the next entry, so the loop moves on exactly once either way.
        it = it->second.image.expired() ? entries_.erase(it) : std::next(it);
    }
}

}  // namespace platform
