#pragma once

#include <cstdint>
#include <memory>

#include "engine/Texture2D.h"

namespace engine {

/// Remembers which texture, at which version, something derived from it was made from; a texture
/// that died and one whose address was reused never match.
class TextureVersion {
  public:
    TextureVersion() = default;
    explicit TextureVersion(const std::shared_ptr<Texture2D>& texture)
        : texture_(texture), identity_(texture.get()), version_(texture ? texture->version() : 0) {}

    bool SameTexture(const std::shared_ptr<Texture2D>& texture) const { return SameTexture(texture.get()); }
    bool SameTexture(const Texture2D* texture) const { return identity_ == texture && !texture_.expired(); }
    bool Matches(const std::shared_ptr<Texture2D>& texture) const { return Matches(texture.get()); }
    bool Matches(const Texture2D* texture) const {
        return SameTexture(texture) && version_ == texture->version();
    }
    bool expired() const { return texture_.expired(); }

  private:
    std::weak_ptr<Texture2D> texture_;
    const Texture2D* identity_ = nullptr;
    std::uint64_t version_ = 0;
};

}  // namespace engine
