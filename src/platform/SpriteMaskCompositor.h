#pragma once

#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "platform/GpuTexture.h"

namespace platform {

class SurfaceCompositor;

// Sprites cut by sprite masks. The cut is made in the sprite's own pixels: each pixel is kept or dropped
// by whether a mask that reaches the sprite's sorting order covers it, so the result is drawn like any
// sprite (any rotation, scale or flip). A cut is made again only when the sprite's image, the masks over
// it or their placement relative to the sprite change.
class SpriteMaskCompositor {
  public:
    enum class Visibility { Hidden, Plain, Cut };
    struct Result {
        Visibility visibility = Visibility::Plain;
        TextureRef texture;  // for Cut: the sprite's rectangle, cut
    };

    explicit SpriteMaskCompositor(SDL_Renderer* renderer) : renderer_(renderer) {}

    Result Get(const engine::SpriteRenderer& sprite, const std::vector<engine::SpriteMask*>& masks);
    // Frees the cuts of sprites that were not drawn this frame.
    void EndFrame();

  private:
    // Where a sprite pixel's centre lands in a mask's pixels: origin + (i + 0.5) * alongX + (j + 0.5) *
    // alongY.
    struct Placement {
        double originX, originY, alongXx, alongXy, alongYx, alongYy;
    };
    struct Entry {
        engine::Ref<engine::SpriteRenderer> sprite;
        std::vector<double> signature;
        GpuTexture texture;
        bool used = false;
    };

    static std::vector<double> SourceSignature(const engine::SpriteRenderer& sprite);
    static Placement PlaceOnMask(const engine::SpriteRenderer& sprite, const engine::SpriteMask& mask);
    static engine::RectInt PixelsUnder(const Placement& placement, const engine::SpriteMask& mask, int width,
                                       int height);
    void Cover(const Placement& placement, const engine::SpriteMask& mask, engine::RectInt area, int width);
    void ReadSource(const engine::SpriteRenderer& sprite, engine::RectInt rect);

    SDL_Renderer* renderer_;
    std::unordered_map<const engine::SpriteRenderer*, Entry> entries_;
    // Per pixel of the masked sprite: 0 outside every mask up to kFullCoverage inside one.
    std::vector<std::uint8_t> coverage_;
    static constexpr int kFullCoverage = 255;
    static constexpr int kSoftEdge = 48;  // alpha steps above the cut-off to full coverage
    std::vector<engine::Color32> pixels_;
};

}  // namespace platform
