#pragma once

#include <filesystem>

#include "engine/Texture2D.h"

namespace content {

// The game's icon: a coloured heart traced in ink on a rounded paper tile, as the desktop entry and the
// window show it. Drawn the way the pictures are, so it matches their style at any size.
class AppIcon {
  public:
    static constexpr int kInstalledSize = 256;

    explicit AppIcon(int size = kInstalledSize) : size_(size) {}

    engine::Texture2DPtr ToTexture() const;
    // False when the file cannot be written.
    bool WritePng(const std::filesystem::path& file) const;

  private:
    int size_;
};

}  // namespace content
