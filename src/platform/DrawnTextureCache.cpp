#include "platform/DrawnTextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/DrawList.h"

namespace platform {

namespace {

// Larger pictures are drawn as they are rather than held.
constexpr int kLargestSide = 4096;
// How much larger a turned quad is drawn before it is filtered down to its picture.
constexpr int kFineScale = 2;

// A turned quad's corners in eighths of a pixel from its picture's corner: the same shape moved about
// keeps its picture, whatever the rounding of its transforms.
constexpr float kStepsPerPixel = 8.0f;

float Steps(float pixels) {
    return std::round(pixels * kStepsPerPixel) / kStepsPerPixel;
}

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

bool DrawnTextureCache::Key::operator==(const Key& other) const {
    return texture == other.texture && std::memcmp(corners, other.corners, sizeof(corners)) == 0;
}

std::size_t DrawnTextureCache::KeyHash::operator()(const Key& key) const {
    // FNV-1a over the texture and the corner values, in 64 bits whatever the size of a size_t.
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < bytes; ++i)
            hash = (hash ^ p[i]) * 1099511628211ull;
    };
    mix(&key.texture, sizeof(key.texture));
    mix(key.corners, sizeof(key.corners));
    return static_cast<std::size_t>(hash);
}

DrawnTextureCache::DrawnTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    active_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
              (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

DrawnTextureCache::Copy DrawnTextureCache::Prepare(TextureRef texture, const SDL_Vertex* corners) {
    if (!active_ || !texture.texture)
        return {};
    float left = corners[0].position.x, right = left, top = corners[0].position.y, bottom = top;
    for (int i = 0; i < 4; ++i) {
        if (!SameColor(corners[i].color, corners[0].color))
            return {};
        left = std::min(left, corners[i].position.x), right = std::max(right, corners[i].position.x);
        top = std::min(top, corners[i].position.y), bottom = std::max(bottom, corners[i].position.y);
    }
    const bool upright = std::all_of(corners, corners + 4, [&](const SDL_Vertex& c) {
        return (c.position.x == left || c.position.x == right) &&
               (c.position.y == top || c.position.y == bottom);
    });
    Copy copy;
    copy.color = corners[0].color;
    copy.at.x = static_cast<int>(std::lround(left));
    copy.at.y = static_cast<int>(std::lround(top));
    // An upright quad lands on whole pixels; a turned one keeps its shape, moved by under half a pixel
    // so that its picture serves wherever it goes.
    copy.at.w = upright ? static_cast<int>(std::lround(right)) - copy.at.x
                        : static_cast<int>(std::ceil(right - left));
    copy.at.h = upright ? static_cast<int>(std::lround(bottom)) - copy.at.y
                        : static_cast<int>(std::ceil(bottom - top));
    if (copy.at.w <= 0 || copy.at.h <= 0 || copy.at.w > kLargestSide || copy.at.h > kLargestSide)
        return {};
    Key key;
    key.texture = texture.texture;
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& c = corners[i];
        const float x = upright ? (c.position.x == left ? 0.0f : static_cast<float>(copy.at.w))
                                : Steps(c.position.x - left);
        const float y = upright ? (c.position.y == top ? 0.0f : static_cast<float>(copy.at.h))
                                : Steps(c.position.y - top);
        const float values[4] = {x, y, c.tex_coord.x, c.tex_coord.y};
        std::copy(values, values + 4, key.corners[i]);
    }
    Entry& entry = entries_[key];
    if (!entry.picture.valid())
        entry.picture = GpuTexture(renderer_, copy.at.w, copy.at.h, GpuTexture::Access::Target);
    if (!entry.picture.valid())
        return {};
    // A turned quad is drawn quickly while it keeps turning, and smooth once it stays as it is.
    const bool changed = entry.revision != texture.revision;
    const bool settled = !changed && !upright && !entry.smooth && entry.usedInFrame < frame_;
    if (changed || settled) {
        DrawPicture(entry, key, upright, settled);
        entry.revision = texture.revision;
        entry.smooth = settled;
    }
    entry.usedInFrame = frame_;
    copy.picture = entry.picture.ref().texture;
    return copy;
}

void DrawnTextureCache::DrawPicture(Entry& entry, const Key& key, bool upright, bool smooth) {
    SDL_Texture* picture = entry.picture.ref().texture;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    int width = 0, height = 0;
    SDL_QueryTexture(picture, nullptr, nullptr, &width, &height);
    // SDL rasterises a turned quad with the nearest texel; drawn at twice the size and halved with
    // linear filtering, its edges come out smooth as a GPU would draw them.
    const bool fits = kFineScale * std::max(width, height) <= kLargestSide;
    const GpuTexture fine = smooth && fits ? GpuTexture(renderer_, kFineScale * width, kFineScale * height,
                                                        GpuTexture::Access::Target)
                                           : GpuTexture();
    if (fine.valid()) {
        DrawTexels(fine.ref().texture, key, static_cast<float>(kFineScale), upright);
        SDL_SetRenderTarget(renderer_, picture);
        SDL_SetTextureBlendMode(fine.ref().texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(fine.ref().texture, SDL_ScaleModeLinear);
        SDL_RenderCopy(renderer_, fine.ref().texture, nullptr, nullptr);
    } else {
        DrawTexels(picture, key, 1.0f, upright);
    }
    SDL_SetRenderTarget(renderer_, previous);
}

void DrawnTextureCache::DrawTexels(SDL_Texture* target, const Key& key, float scale, bool upright) {
    std::vector<SDL_Vertex> vertices(4);
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = {key.corners[i][0] * scale, key.corners[i][1] * scale};
        vertices[i].color = {255, 255, 255, 255};
        vertices[i].tex_coord = {key.corners[i][2], key.corners[i][3]};
    }
    std::vector<int> indices;
    AppendTexturedQuad(vertices, indices, 0, upright);
    // The texels themselves, not blended: the picture is blended when it is drawn. Outside a turned
    // quad the target stays clear, as it was made, since the same key always covers the same pixels.
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, key.texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_BLEND);
}

void DrawnTextureCache::Draw(const Copy& copy) const {
    SDL_SetTextureColorMod(copy.picture, copy.color.r, copy.color.g, copy.color.b);
    SDL_SetTextureAlphaMod(copy.picture, copy.color.a);
    SDL_RenderCopy(renderer_, copy.picture, nullptr, &copy.at);
}

void DrawnTextureCache::EndFrame() {
    std::erase_if(entries_, [this](const auto& item) { return item.second.usedInFrame != frame_; });
    ++frame_;
}

}  // namespace platform
