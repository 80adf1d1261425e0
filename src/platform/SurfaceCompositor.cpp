/*
 * Keeps a composed texture for each surface material and refreshes it as cheaply as the mask's
 * change list allows. Get compares the entry with the material's present image and mask, then
 * composes the whole picture, the changed rectangles or nothing. MaskState is shared by the
 * materials that use one mask and records the version at which EndFrame last cleared its list,
 * which tells Get whether the list reaches back to what an entry shows. EndFrame belongs after the
 * frame's Get calls: clearing sooner would make later materials compose whole.
 */
#include "platform/SurfaceCompositor.h"

#include <iterator>

#include "engine/Shader.h"
#include "engine/Texture2D.h"
#include "engine/shaders/MaskShaders.h"
#include "engine/shaders/MaskSurface.h"

namespace platform {

using engine::MaskSurface;
using engine::RectInt;

bool SurfaceCompositor::IsSurface(const engine::Material* material) {
    return material && material->shader() && material->shader()->name() == engine::MaskShaders::kSurface &&
           material->GetTexture2D("_MainTex") && material->GetRenderTexture("_MaskTex");
}

SurfaceCompositor::MaskState& SurfaceCompositor::StateOf(const std::shared_ptr<engine::RenderTexture>& mask) {
    MaskState& state = masks_[mask.get()];
    // A slot may have been left by a dead mask at the same address, and its clearedAt would mean
    // nothing for this one. A slot just created holds an empty pointer and is set up here too.
    if (state.mask.lock() != mask)
        state = MaskState{mask, 0, false};
    return state;
}

TextureRef SurfaceCompositor::Get(const engine::MaterialPtr& material) {
    if (!IsSurface(material.get()))
        return {};
    std::shared_ptr<engine::Texture2D> image = material->GetTexture2D("_MainTex");
    std::shared_ptr<engine::RenderTexture> mask = material->GetRenderTexture("_MaskTex");
    Entry& entry = entries_[material.get()];
    MaskState& maskState = StateOf(mask);
    // A new entry fails this test, as its weak pointers are empty, and so gets its first full
    // picture below.
    const bool sameSources = entry.material.lock() == material && entry.image.Matches(image) &&
                             entry.maskIdentity == mask.get() && entry.mask.lock() == mask &&
                             entry.texture.width() == image->width() &&
                             entry.texture.height() == image->height();
    if (!sameSources) {
        if (entry.texture.width() != image->width() || entry.texture.height() != image->height())
            entry.texture =
                GpuTexture(renderer_, image->width(), image->height(), GpuTexture::Access::Streaming);
        entry.material = material;
        entry.image = engine::TextureVersion(image);
        entry.mask = mask;
        entry.maskIdentity = mask.get();
        ComposeWhole(entry, *material, image->width(), image->height());
    } else if (entry.maskVersion != mask->version()) {
        // The mask's change list covers what changed since it was last cleared; a picture older than
        // that has missed changes and is composed whole.
        if (entry.maskVersion == maskState.clearedAt) {
            // Say the list was cleared at version 7 and the mask is now at 9. An entry at 7 finds
            // all it lacks in the list. One at 5 does not, and one at 8, taken earlier in the same
            // frame, is composed whole as well.
            for (const RectInt& changed : mask->dirtyRects())
                ComposeRect(entry, *material, MaskSurface::ImageRectOf(*material, changed));
        } else {
            ComposeWhole(entry, *material, image->width(), image->height());
        }
    }
    entry.maskVersion = mask->version();
    maskState.takenThisFrame = true;
    return entry.texture.ref();
}

void SurfaceCompositor::ComposeWhole(Entry& entry, const engine::Material& material, int width, int height) {
    ComposeRect(entry, material, {0, 0, width, height});
}

void SurfaceCompositor::ComposeRect(Entry& entry, const engine::Material& material, RectInt imageRect) {
    // Trims rectangles that reach past the picture, so the upload stays inside the texture and one
    // wholly outside costs nothing.
    RectInt rect = RectInt::Intersect(imageRect, {0, 0, entry.texture.width(), entry.texture.height()});
    if (rect.empty() || !entry.texture.valid())
        return;
    scratch_.resize(static_cast<std::size_t>(rect.area()));
    MaskSurface::Compose(material, rect, scratch_.data(), rect.width);
    entry.texture.Upload(rect, scratch_.data(), rect.width);
    composedPixels_ += rect.area();
}

void SurfaceCompositor::EndFrame() {
    for (auto it = masks_.begin(); it != masks_.end();) {
        std::shared_ptr<engine::RenderTexture> mask = it->second.mask.lock();
        if (!mask) {
            it = masks_.erase(it);
            continue;
        }
        // A mask not drawn this frame keeps its list, so its pictures can still catch up by
        // rectangles later. If a mask changed after its Get, clearedAt ends up newer than its
        // entries' version and they are composed whole next time.
        if (it->second.takenThisFrame) {
            mask->ClearDirtyRects();
            it->second.clearedAt = mask->version();
            it->second.takenThisFrame = false;
        }
        ++it;
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        it = it->second.material.expired() ? entries_.erase(it) : std::next(it);
    }
}

}  // namespace platform
