#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "platform/GpuTexture.h"

namespace platform {

// Textured quads as pictures of the size and turn they are drawn at, for SDL's software renderer: it
// blends an unscaled upright picture several times faster than it scales one, and many times faster
// than it rasterises a turned one. A picture is drawn again only when its texture's revision moves,
// and freed after a frame that did not use it. On other renderers the cache stays inactive.
class DrawnTextureCache {
  public:
    // A prepared quad: its picture and where it goes, tinted with one colour. An empty picture means
    // the quad is drawn as it is.
    struct Copy {
        SDL_Texture* picture = nullptr;
        SDL_Rect at{0, 0, 0, 0};
        SDL_Color color{255, 255, 255, 255};
    };

    explicit DrawnTextureCache(SDL_Renderer* renderer);
    DrawnTextureCache(const DrawnTextureCache&) = delete;
    DrawnTextureCache& operator=(const DrawnTextureCache&) = delete;

    bool active() const { return active_; }
    // The picture of a quad (corners in order around it, an upright one from its top-left corner, and
    // the triangles 0 1 2 and 0 2 3), drawn now when it is new or its texture changed. Call before
    // drawing the frame: drawing a picture switches the renderer's target.
    Copy Prepare(TextureRef texture, const SDL_Vertex* corners);
    void Draw(const Copy& copy) const;
    // Frees the pictures this frame did not use.
    void EndFrame();

    std::size_t size() const { return entries_.size(); }

  private:
    // A quad's texture and its corners (output position relative to the picture, texture coordinate).
    struct Key {
        SDL_Texture* texture = nullptr;
        float corners[4][4] = {};
        bool operator==(const Key& other) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        GpuTexture picture;
        std::uint64_t revision = 0;
        std::uint64_t usedInFrame = 0;
        bool smooth = false;  // drawn larger and filtered down
    };

    // Draws the quad's picture; a smooth one is drawn larger and filtered down (for turned quads, which
    // SDL rasterises with the nearest texel).
    void DrawPicture(Entry& entry, const Key& key, bool upright, bool smooth);
    // The quad's texels into the target at the scale, leaving the renderer's target switched to it.
    void DrawTexels(SDL_Texture* target, const Key& key, float scale, bool upright);

    SDL_Renderer* renderer_;
    bool active_ = false;
    std::uint64_t frame_ = 1;
    std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace platform
