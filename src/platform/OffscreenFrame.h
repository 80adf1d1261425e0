#pragma once

#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/Texture2D.h"
#include "platform/FontLocator.h"
#include "platform/PictureFraming.h"

namespace platform {

class SceneDrawer;

// Frames drawn off screen with SDL's software renderer into a surface of a fixed size: the picture a
// screenshot saves and tests read back. The game screen fills the whole surface.
class OffscreenFrame {
  public:
    static constexpr int kScreenshotWidth = 1080;
    static constexpr int kScreenshotHeight = 1920;

    // Null with error set when SDL cannot make the surface or the renderer.
    static std::unique_ptr<OffscreenFrame> Create(int width, int height, FontFace font, std::string& error);
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    // Records what the current world shows and draws it.
    void Draw();
    // Records only; Present draws what was recorded last (for a frame recorded inside the world's step).
    void Record();
    void Present();
    // Records and draws only what framing shows.
    void Draw(const PictureFraming& framing);

    // The picture as an engine image (row 0 at the bottom).
    engine::Texture2DPtr ToTexture() const;

    // Pixel (x, y) of the picture, origin top left as in the saved file.
    engine::Color32 Pixel(int x, int y) const;
    // Writes the picture as PNG; returns an error text, empty on success.
    std::string SavePng(const std::string& path) const;

    // For tests inside the platform, which see SceneDrawer.h.
    SceneDrawer& drawer();

  private:
    // The SDL surface and renderer and what draws into them; SDL stays out of this header.
    struct Parts;

    explicit OffscreenFrame(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
};

}  // namespace platform
