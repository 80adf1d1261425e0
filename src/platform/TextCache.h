#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/FontLocator.h"
#include "platform/GpuTexture.h"

namespace platform {

// Labels rendered with SDL2_ttf into textures, white so that a draw tints them with the text's colour.
// A label is kept while it is drawn every frame; fonts are opened per pixel size and closed once no
// label has used them for a while (a size that a tween passes through is not kept).
class TextCache {
  public:
    enum class Align { Left, Center, Right };
    struct Label {
        TextureRef texture;
        int width = 0;
        int height = 0;
    };

    TextCache(SDL_Renderer* renderer, FontFace face);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text at a pixel size, lines wrapped at wrapWidth pixels and aligned within the block; an empty
    // label when there is nothing to draw or no font.
    Label Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, Align align);
    // Frees the labels not drawn this frame and the fonts left unused.
    void EndFrame();

    bool hasFont() const { return face_.found(); }
    std::size_t labelCount() const { return labels_.size(); }

  private:
    struct Entry {
        GpuTexture texture;
        int width = 0;
        int height = 0;
        bool used = false;
    };
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::int64_t lastUsed = 0;
    };
    static constexpr std::int64_t kFontIdleFrames = 120;

    TTF_Font* Font(int pixelSize, bool bold);

    SDL_Renderer* renderer_;
    FontFace face_;
    bool ready_ = false;
    bool reportedFailure_ = false;
    std::int64_t frame_ = 0;
    std::map<std::pair<int, bool>, OpenFont> fonts_;
    std::unordered_map<std::string, Entry> labels_;
};

}  // namespace platform
