/*
 * Draws part of a scene into an offscreen frame and returns it as a texture, and moves textures to
 * and from PNG files. Both PNG directions go through a 32-bit RGBA surface and a row flip.
 * Failures are reported by value: Capture logs and returns null, WritePng returns a message that
 * is empty on success, and ReadPng fills its error argument and returns null.
 */
#include "platform/SoftwarePictureCapture.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/Debug.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "platform/OffscreenFrame.h"

namespace platform {

namespace {

// Texture2D holds straight RGBA bytes with row 0 at the bottom; files have row 0 at the top.
void CopyFlipped(const std::uint8_t* from, int fromPitch, std::uint8_t* to, int toPitch, int width,
                 int height) {
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    // Pitches are in bytes and may be larger than a row's own pixels, so rows are copied one at a
    // time. With height 3, source row 0 lands in row 2 and source row 2 in row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(to + static_cast<std::ptrdiff_t>(height - 1 - y) * toPitch,
                    from + static_cast<std::ptrdiff_t>(y) * fromPitch, rowBytes);
}

}  // namespace

void SoftwarePictureCapture::Install(FontFace font) {
    engine::PictureCapture::SetBackend(std::make_shared<SoftwarePictureCapture>(std::move(font)));
}

engine::Texture2DPtr SoftwarePictureCapture::Capture(const engine::Transform& root,
                                                     const engine::Bounds& area, int width, int height,
                                                     engine::Color background) {
    std::string error;
    auto frame = OffscreenFrame::Create(width, height, font_, error);
    if (!frame) {
        engine::Debug::LogError("Picture cannot be drawn: " + error);
        return nullptr;
    }
    PictureFraming framing;
    // Limits the picture to renderers for which IsChildOf(root) holds. The lambda refers to root
    // rather than copying it, so the framing must not outlive this call.
    framing.keep = [&root](const engine::Renderer& renderer) { return renderer.transform().IsChildOf(root); };
    framing.area = area;
    framing.background = background;
    frame->Draw(framing);
    return frame->ToTexture();
}

std::string SoftwarePictureCapture::WritePng(const engine::Texture2D& image, const std::string& path) const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return "cannot make a picture to write " + path + ": " + SDL_GetError();
    CopyFlipped(reinterpret_cast<const std::uint8_t*>(image.data()), image.width() * 4,
                static_cast<std::uint8_t*>(surface->pixels), surface->pitch, image.width(), image.height());
    std::string error;
    if (IMG_SavePNG(surface, path.c_str()) != 0)
        error = "cannot write " + path + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return error;
}

engine::Texture2DPtr SoftwarePictureCapture::ReadPng(const std::string& path, std::string& error) const {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = "cannot read " + path + ": " + IMG_GetError();
        return nullptr;
    }
    // IMG_Load yields whatever format the file decodes to, such as palette or 24-bit, while
    // CopyFlipped needs four bytes per pixel. The conversion makes a new surface, so the loaded
    // one is freed right away, whether or not the conversion worked.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = "cannot read " + path + ": " + SDL_GetError();
        return nullptr;
    }
    auto image = std::make_shared<engine::Texture2D>(rgba->w, rgba->h);
    CopyFlipped(static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch,
                reinterpret_cast<std::uint8_t*>(image->data()), rgba->w * 4, rgba->w, rgba->h);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace platform
