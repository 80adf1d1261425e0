#include "platform/OffscreenFrame.h"

#include <SDL_image.h>

namespace platform {

std::unique_ptr<OffscreenFrame> OffscreenFrame::Create(int width, int height, FontFace font,
                                                       std::string& error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("cannot make a ") + std::to_string(width) + " x " + std::to_string(height) +
                " picture: " + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = std::string("cannot draw off screen: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<OffscreenFrame>(new OffscreenFrame(surface, renderer, std::move(font)));
}

OffscreenFrame::OffscreenFrame(SDL_Surface* surface, SDL_Renderer* renderer, FontFace font)
    : surface_(surface),
      renderer_(renderer),
      drawer_(std::make_unique<SceneDrawer>(renderer, std::move(font))) {}

OffscreenFrame::~OffscreenFrame() {
    // Textures belong to the renderer and go before it.
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void OffscreenFrame::Record() {
    drawer_->Record(list_, {0, 0, surface_->w, surface_->h});
    drawer_->EndFrame();
}

void OffscreenFrame::Present() {
    list_.Execute(renderer_, drawer_->drawn());
    SDL_RenderPresent(renderer_);
}

void OffscreenFrame::Draw() {
    Record();
    Present();
}

engine::Color32 OffscreenFrame::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h)
        return {};
    const auto* row =
        static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

std::string OffscreenFrame::SavePng(const std::string& path) const {
    if (IMG_SavePNG(surface_, path.c_str()) != 0)
        return "cannot write " + path + ": " + IMG_GetError();
    return {};
}

}  // namespace platform
