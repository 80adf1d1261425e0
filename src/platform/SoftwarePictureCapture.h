#pragma once

#include <memory>

#include "engine/PictureCapture.h"
#include "platform/FontLocator.h"

namespace platform {

// Kept pictures drawn with SDL's software renderer into a surface of their own, so they come out the
// same with a window or without one, and PNG files through SDL_image.
class SoftwarePictureCapture : public engine::PictureCaptureBackend {
  public:
    static void Install(FontFace font);

    explicit SoftwarePictureCapture(FontFace font) : font_(std::move(font)) {}

    engine::Texture2DPtr Capture(const engine::Transform& root, const engine::Bounds& area, int width,
                                 int height, engine::Color background) override;
    std::string WritePng(const engine::Texture2D& image, const std::string& path) const override;
    engine::Texture2DPtr ReadPng(const std::string& path, std::string& error) const override;

  private:
    FontFace font_;
};

}  // namespace platform
