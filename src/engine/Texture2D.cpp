#include "engine/Texture2D.h"

#include <algorithm>

namespace engine {

Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

void Texture2D::Fill(Color32 c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
    Apply();
}

}  // namespace engine
