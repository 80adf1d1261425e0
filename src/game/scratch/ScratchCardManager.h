#pragma once

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Ref.h"
#include "engine/Shader.h"
#include "engine/Sprite.h"
#include "engine/Vector2.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/ScratchCard.h"

namespace game {

// Configures one scratch card on creation: its camera, surface, brush and progress materials, brush
// scale and mode, and which of three surface objects (mesh, sprite or user-interface image) shows it.
class ScratchCardManager : public engine::Behaviour {
  public:
    enum class ScratchCardRenderType { MeshRenderer = 0, SpriteRenderer = 1, CanvasRenderer = 2 };

    engine::Ref<engine::Camera> MainCamera;
    ScratchCardRenderType RenderType = ScratchCardRenderType::MeshRenderer;
    engine::SpritePtr ScratchSurfaceSprite;
    bool ScratchSurfaceSpriteHasAlpha = false;
    engine::TexturePtr EraseTexture;
    engine::Vector2 EraseTextureScale{1.0f, 1.0f};
    // Kept for the controllers; the card's own InputEnabled gates input.
    bool InputEnabled = true;
    engine::Ref<ScratchCard> Card;
    ScratchCard::ScratchMode Mode = ScratchCard::ScratchMode::Erase;
    engine::Ref<EraseProgress> Progress;
    engine::Ref<engine::GameObject> MeshCard;
    engine::Ref<engine::GameObject> SpriteCard;
    engine::Ref<engine::GameObject> ImageCard;
    engine::ShaderPtr MaskShader;
    engine::ShaderPtr BrushShader;
    engine::ShaderPtr MaskProgressShader;
    engine::ShaderPtr MaskProgressCutOffShader;

    void SetEraseTexture(const engine::TexturePtr& texture);
    void ResetScratchCard();
    // Gives the card a progress material when it has none.
    void GetProgress();

    void Awake() override;

  private:
    void SetupSurface(const engine::MaterialPtr& surfaceMaterial);

    engine::MaterialPtr eraserMaterial;
};

}  // namespace game
