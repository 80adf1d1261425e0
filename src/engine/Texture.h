#pragma once

#include <memory>
#include <string>

namespace engine {

/// What every texture a material can hold has in common: a name and a size in pixels.
class Texture {
  public:
    virtual ~Texture() = default;

    std::string name;
    /// Pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
