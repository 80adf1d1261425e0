/*
 * Feeds engine images to libwebp's animation encoder and writes the assembled file. Create makes
 * the encoder and hands it to the object, whose destructor deletes it. Add runs once per frame in
 * rising time order, and Write comes last, since its null frame closes the timeline before
 * assembly.
 */
#include "platform/WebpAnimation.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {

std::unique_ptr<WebpAnimation> WebpAnimation::Create(int width, int height, std::string& error) {
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options)) {
        error = "the WebP library does not match its headers";
        return nullptr;
    }
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(width, height, &options);
    if (!encoder) {
        error = "cannot make a " + std::to_string(width) + " x " + std::to_string(height) + " WebP animation";
        return nullptr;
    }
    return std::unique_ptr<WebpAnimation>(new WebpAnimation(encoder, width, height));
}

WebpAnimation::~WebpAnimation() {
    WebPAnimEncoderDelete(encoder_);
}

std::string WebpAnimation::Add(const engine::Texture2D& image, int timestampMs) {
    if (image.width() != width_ || image.height() != height_)
        return "a " + std::to_string(image.width()) + " x " + std::to_string(image.height()) +
               " frame does not fit a " + std::to_string(width_) + " x " + std::to_string(height_) +
               " animation";
    // WebP rows run downwards; the engine's image has row 0 at the bottom.
    const auto rowBytes = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> rgba(rowBytes * static_cast<std::size_t>(height_));
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(image.data());
    // Source row y goes to height_ - 1 - y: with a height of 4, row 0 lands in row 3.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&rgba[static_cast<std::size_t>(height_ - 1 - y) * rowBytes],
                    pixels + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture))
        return "the WebP library does not match its headers";
    config.lossless = 1;
    // Fastest lossless effort: a time-lapse has many frames and the size gains of more effort are small.
    config.method = 0;
    // With lossless set, quality means effort rather than loss, so 0 costs no detail.
    config.quality = 0.0f;
    // Lossless coding works on ARGB, so this must be set before the import fills the picture.
    picture.use_argb = 1;
    picture.width = width_;
    picture.height = height_;
    std::string error;
    if (!WebPPictureImportRGBA(&picture, rgba.data(), static_cast<int>(rowBytes)))
        error = "cannot take a frame into the WebP encoder";
    else if (!WebPAnimEncoderAdd(encoder_, &picture, timestampMs, &config))
        error = std::string("cannot encode a WebP frame: ") + WebPAnimEncoderGetError(encoder_);
    // Reached on failure too, because the import may already have allocated the pixel buffer.
    WebPPictureFree(&picture);
    return error;
}

std::string WebpAnimation::Write(const std::string& path, int endMs) {
    WebPData data;
    WebPDataInit(&data);
    // The null frame gives the last real one its length: a frame added at 900 with endMs 1000
    // shows for 100 ms.
    if (!WebPAnimEncoderAdd(encoder_, nullptr, endMs, nullptr) || !WebPAnimEncoderAssemble(encoder_, &data))
        return std::string("cannot finish the WebP animation: ") + WebPAnimEncoderGetError(encoder_);
    std::string error;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(data.bytes, 1, data.size, file) != data.size)
        error = "cannot write " + path;
    // Closing flushes buffered bytes, so a write can still fail here after fwrite reported
    // success.
    if (file && std::fclose(file) != 0 && error.empty())
        error = "cannot write " + path;
    WebPDataClear(&data);
    return error;
}

}  // namespace platform
