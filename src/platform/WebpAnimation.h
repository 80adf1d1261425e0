#pragma once

#include <memory>
#include <string>

#include "engine/Texture2D.h"

struct WebPAnimEncoder;

namespace platform {

// An animated WebP made frame by frame with libwebp's animation encoder. Frames are encoded
// losslessly, so each decodes to the very picture it was given.
class WebpAnimation {
  public:
    // Null with error set when the encoder cannot be made for that size.
    static std::unique_ptr<WebpAnimation> Create(int width, int height, std::string& error);
    ~WebpAnimation();
    WebpAnimation(const WebpAnimation&) = delete;
    WebpAnimation& operator=(const WebpAnimation&) = delete;

    // Adds image, of the animation's size, shown from timestampMs on; an error text, empty on success.
    std::string Add(const engine::Texture2D& image, int timestampMs);
    // Ends the animation at endMs and writes it to path; an error text, empty on success.
    std::string Write(const std::string& path, int endMs);

  private:
    WebpAnimation(WebPAnimEncoder* encoder, int width, int height)
        : encoder_(encoder), width_(width), height_(height) {}

    WebPAnimEncoder* encoder_;
    int width_;
    int height_;
};

}  // namespace platform
