#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/RectInt.h"
#include "engine/Texture.h"

namespace engine {

class RenderTexture;

/// A CPU-side RGBA image, 8 bits per channel, straight (not premultiplied) alpha.
/// Row 0 is the bottom row, so pixel (x, y) matches the engine's y-up coordinates. Pixel accessors do
/// not check bounds: x in 0..width-1, y in 0..height-1. Main thread only.
class Texture2D final : public Texture {
  public:
    Texture2D(int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }

    Color32 GetPixel32(int x, int y) const { return pixels_[Index(x, y)]; }
    void SetPixel32(int x, int y, Color32 c) { pixels_[Index(x, y)] = c; }
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }
    void Fill(Color32 c);
    /// Copies a rectangle of the active render texture to (destX, destY); call Apply afterwards.
    /// Pixels outside either texture are left alone; without an active render texture it logs an error.
    void ReadPixels(RectInt source, int destX, int destY);
    /// The same from a named target, leaving the active one as it is.
    void ReadPixels(const RenderTexture& from, RectInt source, int destX, int destY);

    Color32* data() { return pixels_.data(); }
    const Color32* data() const { return pixels_.data(); }
    const std::vector<Color32>& pixels() const { return pixels_; }

    /// Marks the pixels as changed; drawing code re-uploads a texture whose version moved.
    void Apply() { ++version_; }
    std::uint64_t version() const { return version_; }

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 1;
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

}  // namespace engine
