/*
 * Creates, fills and copies into a CPU-side image. Fill marks the pixels as changed itself, while
 * ReadPixels leaves that to the caller.
 */
#include "engine/Texture2D.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/RenderTexture.h"

namespace engine {

// Negative sizes become 0, giving an empty image. pixels_ is sized from the clamped members, so it
// must stay declared after them.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

void Texture2D::Fill(Color32 c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
    Apply();
}

void Texture2D::ReadPixels(RectInt source, int destX, int destY) {
    std::shared_ptr<RenderTexture> active = RenderTexture::active();
    if (!active) {
        Debug::LogError("Texture2D.ReadPixels: no active render texture");
        return;
    }
    ReadPixels(*active, source, destX, destY);
}

void Texture2D::ReadPixels(const RenderTexture& from, RectInt source, int destX, int destY) {
    RectInt read = RectInt::Intersect(source, {0, 0, from.width(), from.height()});
    for (int y = read.yMin(); y < read.yMax(); ++y) {
        for (int x = read.xMin(); x < read.xMax(); ++x) {
            // Offsets count from the requested corner, not the clipped one: with source.x -2 and
            // destX 0, source pixel 0 lands at 2.
            int tx = destX + x - source.x, ty = destY + y - source.y;
            if (tx >= 0 && ty >= 0 && tx < width_ && ty < height_)
                SetPixel32(tx, ty, from.GetPixel32(x, y));
        }
    }
}

}  // namespace engine
