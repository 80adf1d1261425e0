/*
 * Owns one SDL texture in ARGB8888 format and fills it from engine pixels or from an SDL surface.
 * Creating the texture and uploading to it stamp it with a fresh revision, so a change of content
 * shows in the number alone. After a failed creation or a move the handle is null, which Reset and
 * both uploads accept.
 */
#include "platform/GpuTexture.h"

#include <string>
#include <utility>

#include "engine/Debug.h"

namespace platform {

namespace {

// One counter serves all textures, so a new texture does not repeat the number of one it replaces.
std::uint64_t NextRevision() {
    static std::uint64_t revision = 0;
    return ++revision;
}

// Opaque red (255, 0, 0, 255) becomes 0xFFFF0000. The format is defined on the 32-bit value, so
// the shifts hold for either byte order.
std::uint32_t ToArgb(engine::Color32 c) {
    return (static_cast<std::uint32_t>(c.a) << 24) | (static_cast<std::uint32_t>(c.r) << 16) |
           (static_cast<std::uint32_t>(c.g) << 8) | c.b;
}

}  // namespace

GpuTexture::GpuTexture(SDL_Renderer* renderer, int width, int height, Access access)
    : width_(width), height_(height) {
    const int sdlAccess = access == Access::Streaming ? SDL_TEXTUREACCESS_STREAMING
                          : access == Access::Target  ? SDL_TEXTUREACCESS_TARGET
                                                      : SDL_TEXTUREACCESS_STATIC;
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, sdlAccess, width, height);
    if (!texture_) {
        engine::Debug::LogError("Cannot make a " + std::to_string(width) + " x " + std::to_string(height) +
                                " texture: " + SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    revision_ = NextRevision();
}

GpuTexture::~GpuTexture() {
    Reset();
}

// Taking the handle and leaving null behind means only one destructor destroys the texture.
GpuTexture::GpuTexture(GpuTexture&& other) noexcept
    : texture_(std::exchange(other.texture_, nullptr)),
      width_(other.width_),
      height_(other.height_),
      revision_(other.revision_),
      staging_(std::move(other.staging_)) {}

GpuTexture& GpuTexture::operator=(GpuTexture&& other) noexcept {
    // Without this check, assigning a texture to itself would destroy it in Reset.
    if (this != &other) {
        Reset();
        texture_ = std::exchange(other.texture_, nullptr);
        width_ = other.width_;
        height_ = other.height_;
        revision_ = other.revision_;
        staging_ = std::move(other.staging_);
    }
    return *this;
}

void GpuTexture::Reset() {
    if (texture_)
        SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

// pixels points at the lowest row of rect, and stride is the distance between rows in pixels, not
// bytes.
void GpuTexture::Upload(engine::RectInt rect, const engine::Color32* pixels, int stride) {
    if (!texture_ || rect.empty())
        return;
    const auto width = static_cast<std::size_t>(rect.width);
    staging_.resize(width * static_cast<std::size_t>(rect.height));
    // Staging rows run top down, as SDL stores them.
    for (int row = 0; row < rect.height; ++row) {
        const engine::Color32* from = pixels + static_cast<std::ptrdiff_t>(rect.height - 1 - row) * stride;
        std::uint32_t* to = staging_.data() + static_cast<std::size_t>(row) * width;
        for (std::size_t i = 0; i < width; ++i)
            to[i] = ToArgb(from[i]);
    }
    // rect counts y from the bottom, SDL from the top: in a texture 100 high, y 10 and height 20
    // give yMax 30, so the area starts at 70.
    const SDL_Rect area{rect.x, height_ - rect.yMax(), rect.width, rect.height};
    SDL_UpdateTexture(texture_, &area, staging_.data(), static_cast<int>(width * sizeof(std::uint32_t)));
    revision_ = NextRevision();
}

// Surface rows already run top down, so nothing is flipped. The whole texture is the target, so
// the surface should match its size; the caller keeps ownership of it.
void GpuTexture::Upload(SDL_Surface* surface) {
    if (!texture_ || !surface)
        return;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!converted)
        return;
    SDL_UpdateTexture(texture_, nullptr, converted->pixels, converted->pitch);
    SDL_FreeSurface(converted);
    revision_ = NextRevision();
}

}  // namespace platform
