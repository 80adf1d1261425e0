#pragma once

#include <memory>
#include <string>

#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/Texture2D.h"

namespace engine {

class Transform;

// Draws part of the world into an image of its own, apart from the screen: the way the game keeps a
// finished picture. The platform that draws frames installs the backend; without one nothing is drawn.
class PictureCaptureBackend {
  public:
    virtual ~PictureCaptureBackend() = default;
    // The world renderers under root (no canvas, nothing else) with area stretched over width x height
    // pixels on background; null when it cannot draw. Main thread.
    virtual Texture2DPtr Capture(const Transform& root, const Bounds& area, int width, int height,
                                 Color background) = 0;
    // Writes image as PNG; an error text, empty on success. Any thread.
    virtual std::string WritePng(const Texture2D& image, const std::string& path) const = 0;
    // Reads a PNG written by WritePng; null with error set when it cannot. Any thread.
    virtual Texture2DPtr ReadPng(const std::string& path, std::string& error) const = 0;
};

class PictureCapture {
  public:
    static void SetBackend(std::shared_ptr<PictureCaptureBackend> backend) { backend_ = std::move(backend); }
    static const std::shared_ptr<PictureCaptureBackend>& backend() { return backend_; }

  private:
    static inline std::shared_ptr<PictureCaptureBackend> backend_;
};

}  // namespace engine
