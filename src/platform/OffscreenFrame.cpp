/*
 * Draws the world into a memory surface and reads the result back as pixels, an engine image or a
 * PNG file. Create builds surface, renderer and drawer in that order, and the destructor undoes
 * them in reverse. Drawing has two halves that share one draw list: Record fills it from the
 * current world, Present executes it. The readers return what the surface holds, so they need a
 * Present first.
 */
#include "platform/OffscreenFrame.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/DrawList.h"
#include "platform/SceneDrawer.h"

namespace platform {

// Holds raw SDL pointers without a destructor of its own; OffscreenFrame's destructor releases
// them.
struct OffscreenFrame::Parts {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<SceneDrawer> drawer;
    DrawList list;
};

std::unique_ptr<OffscreenFrame> OffscreenFrame::Create(int width, int height, FontFace font,
                                                       std::string& error) {
    // Pixel reads each pixel as one Uint32, so the format has to stay 32 bits wide.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("cannot make a ") + std::to_string(width) + " x " + std::to_string(height) +
                " picture: " + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = std::string("cannot draw off screen: ") + SDL_GetError();
        // No Parts exists yet to own the surface, so it is freed by hand on this path.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto drawer = std::make_unique<SceneDrawer>(renderer, std::move(font));
    return std::unique_ptr<OffscreenFrame>(
        new OffscreenFrame(std::make_unique<Parts>(Parts{surface, renderer, std::move(drawer), {}})));
}

OffscreenFrame::OffscreenFrame(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

OffscreenFrame::~OffscreenFrame() {
    // Textures belong to the renderer and go before it.
    parts_->drawer.reset();
    // The renderer draws into the surface, so the surface is freed last.
    SDL_DestroyRenderer(parts_->renderer);
    SDL_FreeSurface(parts_->surface);
}

SceneDrawer& OffscreenFrame::drawer() {
    return *parts_->drawer;
}

void OffscreenFrame::Record() {
    parts_->drawer->Record(parts_->list, {0, 0, parts_->surface->w, parts_->surface->h});
    parts_->drawer->EndFrame();
}

void OffscreenFrame::Present() {
    // Calling Present again without a new Record executes the same list once more.
    parts_->list.Execute(parts_->renderer, parts_->drawer->drawn());
    SDL_RenderPresent(parts_->renderer);
}

void OffscreenFrame::Draw() {
    Record();
    Present();
}

void OffscreenFrame::Draw(const PictureFraming& framing) {
    parts_->drawer->Record(parts_->list, {0, 0, parts_->surface->w, parts_->surface->h}, framing);
    parts_->drawer->EndFrame();
    Present();
}

engine::Texture2DPtr OffscreenFrame::ToTexture() const {
    const int width = parts_->surface->w;
    const int height = parts_->surface->h;
    auto image = std::make_shared<engine::Texture2D>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image->SetPixel32(x, height - 1 - y, Pixel(x, y));
    }
    return image;
}

engine::Color32 OffscreenFrame::Pixel(int x, int y) const {
    // A point outside the picture yields a default colour instead of reading beyond the surface's
    // memory.
    if (x < 0 || y < 0 || x >= parts_->surface->w || y >= parts_->surface->h)
        return {};
    // Rows are pitch bytes apart, which may be more than four times the width, so the row is found
    // in bytes before it is indexed in pixels.
    const auto* row = static_cast<const Uint8*>(parts_->surface->pixels) +
                      static_cast<std::ptrdiff_t>(y) * parts_->surface->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(value, parts_->surface->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

std::string OffscreenFrame::SavePng(const std::string& path) const {
    if (IMG_SavePNG(parts_->surface, path.c_str()) != 0)
        return "cannot write " + path + ": " + IMG_GetError();
    return {};
}

}  // namespace platform
