#pragma once

#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Material.h"
#include "engine/RenderTexture.h"
#include "engine/TextureVersion.h"
#include "platform/GpuTexture.h"

namespace platform {

// Pictures of masked surfaces: a surface material's image seen through its mask render texture, kept in
// streaming textures. A mask that changed is composed again only inside the rectangles it reports as
// changed; a new image, a new mask or a missed change composes the whole picture.
class SurfaceCompositor {
  public:
    explicit SurfaceCompositor(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Whether the material draws a masked surface (the surface shader with an image and a mask).
    static bool IsSurface(const engine::Material* material);

    // The current picture of a surface material; empty when it is none.
    TextureRef Get(const engine::MaterialPtr& material);
    // Marks the changes of every mask drawn this frame as taken and frees pictures of dead materials.
    void EndFrame();

    // Pixels composed since the counters were last reset, for measuring how much an update cost.
    long long composedPixels() const { return composedPixels_; }
    void ResetCounters() { composedPixels_ = 0; }

  private:
    struct Entry {
        std::weak_ptr<engine::Material> material;
        engine::TextureVersion image;
        std::weak_ptr<engine::RenderTexture> mask;
        const engine::RenderTexture* maskIdentity = nullptr;
        std::uint64_t maskVersion = 0;
        GpuTexture texture;
    };
    // What the platform has taken of a mask's changes: the version at which it last cleared them.
    struct MaskState {
        std::weak_ptr<engine::RenderTexture> mask;
        std::uint64_t clearedAt = 0;
        bool takenThisFrame = false;
    };

    void ComposeWhole(Entry& entry, const engine::Material& material, int width, int height);
    void ComposeRect(Entry& entry, const engine::Material& material, engine::RectInt imageRect);
    MaskState& StateOf(const std::shared_ptr<engine::RenderTexture>& mask);

    SDL_Renderer* renderer_;
    std::unordered_map<const engine::Material*, Entry> entries_;
    std::unordered_map<const engine::RenderTexture*, MaskState> masks_;
    std::vector<engine::Color32> scratch_;
    long long composedPixels_ = 0;
};

}  // namespace platform
