/*
 * Fills in what a scratch card lacks and ties its surface material to one of three display
 * objects. Awake keeps a camera or material the card already has, but overwrites its brush scale
 * and mode. The Eraser is assigned before SetMode, which writes the blend operation into it.
 */
#include "game/scratch/ScratchCardManager.h"

#include <string>

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/MeshRenderer.h"
#include "engine/SpriteRenderer.h"

namespace game {

void ScratchCardManager::Awake() {
    if (!Card) {
        engine::Debug::LogError("ScratchCard is null!");
        return;
    }
    if (!Card->MainCamera)
        Card->MainCamera = MainCamera ? MainCamera.get() : engine::Camera::main();
    if (!Card->ScratchSurface) {
        auto surface = std::make_shared<engine::Material>(MaskShader);
        surface->SetMainTexture(ScratchSurfaceSprite ? ScratchSurfaceSprite->texture() : nullptr);
        Card->ScratchSurface = surface;
    }
    if (!Card->Eraser) {
        eraserMaterial = std::make_shared<engine::Material>(BrushShader);
        eraserMaterial->SetMainTexture(EraseTexture);
        Card->Eraser = eraserMaterial;
    }
    Card->BrushScale = EraseTextureScale;
    Card->SetMode(Mode);
    GetProgress();
    SetupSurface(Card->ScratchSurface);
}

// Call this before the card creates its mask: the card's renderer binds the mask to Progress at
// that moment, so a material made later stays unbound until the next mask is created.
void ScratchCardManager::GetProgress() {
    if (!Card || Card->Progress)
        return;
    Card->Progress = std::make_shared<engine::Material>(
        ScratchSurfaceSpriteHasAlpha ? MaskProgressCutOffShader : MaskProgressShader);
}

namespace {

// The component that carries the surface on the chosen object; its absence is logged with its kind.
template <typename T>
T* FindOnSurface(const engine::Ref<engine::GameObject>& surface, const char* kind) {
    T* found = surface ? surface->GetComponent<T>() : nullptr;
    if (!found)
        engine::Debug::LogError(std::string("Can't find ") + kind + " component on " +
                                (surface ? surface->name() : ""));
    return found;
}

}  // namespace

void ScratchCardManager::SetupSurface(const engine::MaterialPtr& surfaceMaterial) {
    // The order must match the values of ScratchCardRenderType, which index this array:
    // SpriteRenderer is 1 and picks SpriteCard.
    const engine::Ref<engine::GameObject> surfaces[] = {MeshCard, SpriteCard, ImageCard};
    const engine::Ref<engine::GameObject>& chosen = surfaces[static_cast<int>(RenderType)];
    // Comparing with the chosen object, not its index, keeps an object active when it fills two
    // slots. With no chosen object the others are still switched off and the card's Surface is
    // left as it was.
    for (const auto& surface : surfaces) {
        if (surface)
            surface->SetActive(surface == chosen);
    }
    if (chosen)
        Card->Surface = &chosen->transform();
    switch (RenderType) {
        case ScratchCardRenderType::MeshRenderer:
            // A mesh takes its picture from the material's main texture alone, while the other two
            // kinds are also given the sprite.
            if (auto* renderer = FindOnSurface<engine::MeshRenderer>(chosen, "Renderer"))
                renderer->SetSharedMaterial(surfaceMaterial);
            break;
        case ScratchCardRenderType::SpriteRenderer:
            if (auto* renderer = FindOnSurface<engine::SpriteRenderer>(chosen, "SpriteRenderer")) {
                renderer->SetSprite(ScratchSurfaceSprite);
                renderer->SetSharedMaterial(surfaceMaterial);
            }
            break;
        case ScratchCardRenderType::CanvasRenderer:
            if (auto* image = FindOnSurface<engine::Image>(chosen, "Image")) {
                image->SetSprite(ScratchSurfaceSprite);
                image->SetMaterial(surfaceMaterial);
            }
            break;
    }
}

void ScratchCardManager::SetEraseTexture(const engine::TexturePtr& texture) {
    if (Card && Card->Eraser)
        Card->Eraser->SetMainTexture(texture);
}

void ScratchCardManager::ResetScratchCard() {
    if (Card)
        Card->ResetRenderTexture();
}

}  // namespace game
