/*
 * Renders text into textures and hands the same texture out again while the label stays in use.
 * Get looks a label up by its text and layout, and on a miss takes an opened font from Font,
 * renders and uploads. Labels and fonts expire separately: a label goes after one frame without a
 * Get, a font after a longer idle time counted in frame_. That counter moves only in EndFrame,
 * which therefore has to run once per frame, after the Get calls.
 */
#include "platform/TextCache.h"

#include <algorithm>

#include "engine/Debug.h"

namespace platform {

TextCache::TextCache(SDL_Renderer* renderer, FontFace face) : renderer_(renderer), face_(std::move(face)) {
    if (!face_.found()) {
        engine::Debug::LogError("No installed font covers Chinese text; labels are not drawn");
        return;
    }
    // Also remembers whether the destructor owes a TTF_Quit.
    ready_ = TTF_Init() == 0;
    if (!ready_)
        engine::Debug::LogError(std::string("Text cannot be drawn: ") + TTF_GetError());
}

TextCache::~TextCache() {
    labels_.clear();
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [key, open] : fonts_)
        TTF_CloseFont(open.font);
    if (ready_)
        TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    // Finds the slot or reserves it in one lookup. A failed open removes the slot again, so no
    // null font stays in the map and the next call retries, while reportedFailure_ limits the log
    // to one message.
    auto [it, added] = fonts_.try_emplace({pixelSize, bold});
    if (added) {
        it->second.font = TTF_OpenFontIndex(face_.path.c_str(), pixelSize, face_.index);
        if (!it->second.font) {
            if (!reportedFailure_)
                engine::Debug::LogError("Font \"" + face_.path + "\" cannot be opened: " + TTF_GetError());
            reportedFailure_ = true;
            fonts_.erase(it);
            return nullptr;
        }
        TTF_SetFontStyle(it->second.font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    }
    it->second.lastUsed = frame_;
    return it->second.font;
}

TextCache::Label TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                Align align) {
    if (!ready_ || text.empty() || pixelSize <= 0)
        return {};
    std::string key = text;
    // The control character keeps the text apart from the numbers after it. Without it, "1" at
    // size 12 and "11" at size 2 would both start with "112".
    key += '\x1f';
    key += std::to_string(pixelSize) + (bold ? "b" : "n") + std::to_string(wrapWidth) + "a" +
           std::to_string(static_cast<int>(align));
    auto found = labels_.find(key);
    if (found == labels_.end()) {
        TTF_Font* font = Font(pixelSize, bold);
        if (!font)
            return {};
        // Alignment is a setting of the font, which labels of the same size and weight share, so
        // it is set again before each render.
        TTF_SetFontWrappedAlign(font, align == Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                      : align == Align::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                               : TTF_WRAPPED_ALIGN_RIGHT);
        // A wrap width of 0 breaks lines only at newlines, and negative widths are treated the
        // same way.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
            font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(std::max(wrapWidth, 0)));
        if (!surface)
            return {};
        Entry entry;
        entry.texture = GpuTexture(renderer_, surface->w, surface->h, GpuTexture::Access::Static);
        entry.texture.Upload(surface);
        entry.width = surface->w;
        entry.height = surface->h;
        SDL_FreeSurface(surface);
        found = labels_.emplace(std::move(key), std::move(entry)).first;
    } else if (auto open = fonts_.find({pixelSize, bold}); open != fonts_.end()) {
        // Showing a cached label counts as using its font, so the font is still open when the text
        // changes.
        open->second.lastUsed = frame_;
    }
    found->second.used = true;
    return {found->second.texture.ref(), found->second.width, found->second.height};
}

void TextCache::EndFrame() {
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (!it->second.used) {
            it = labels_.erase(it);
            continue;
        }
        it->second.used = false;
        ++it;
    }
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        // A font last used in frame 10 is still open after frame 130, where the difference is 120,
        // and closes at the end of frame 131.
        if (frame_ - it->second.lastUsed > kFontIdleFrames) {
            TTF_CloseFont(it->second.font);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace platform
