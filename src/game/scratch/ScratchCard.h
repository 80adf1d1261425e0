#pragma once

#include <memory>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshFilter.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "game/scratch/ScratchCardInput.h"
#include "game/scratch/ScratchCardRenderer.h"
#include "game/scratch/Triangle.h"

namespace game {

// A surface sprite seen through a mask render target: mask 1 hides the surface, 0 shows it. While
// the primary pointer is held the card stamps its brush at its ToolTip (the marker), in surface
// image pixels; Erase stamps raise the mask, Restore stamps lower it.
class ScratchCard : public engine::Behaviour {
  public:
    enum class ScratchMode { Erase = 0, Restore = 1 };
    enum class Quality { High = 1, Medium = 2, Low = 4 };

    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::Transform> Surface;
    Quality RenderTextureQuality = Quality::High;
    engine::MaterialPtr Eraser;
    engine::MaterialPtr Progress;
    engine::MaterialPtr ScratchSurface;
    engine::RenderTexturePtr RenderTexture;
    engine::Vector2 BrushScale{1.0f, 1.0f};
    engine::Ref<engine::GameObject> ToolTip;
    bool InputEnabled = true;
    bool IsScratching = false;
    // Read by the stroke controllers to keep BrushScale; the card itself does not read it.
    bool useGivenBrushScale = false;

    ScratchMode Mode() const { return _mode; }
    // Also sets the brush's blend operation: add for Erase, reverse subtract for Restore.
    void SetMode(ScratchMode mode);
    bool IsScratched() const { return cardRenderer && cardRenderer->IsScratched; }

    void FillInstantly();
    void Clearcurrent() { FillInstantly(); }
    void ClearInstantly();
    // The next frame clears the mask.
    void Clear();
    void ResetRenderTexture();
    void SetStart();
    void ScratchLine(engine::Vector2 startPosition, engine::Vector2 endPosition);
    void SetScratchTexture(const engine::Texture2DPtr& texture);

    ScratchCardInput* GetCardInput() const { return cardInput.get(); }
    ScratchCardRenderer* GetCardrenderer() const { return cardRenderer.get(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Init();
    void GetScratchBounds();
    void InitVariables();
    void InitTriangle();
    void MakeRenderer();
    void MarkScratched();
    bool IsOrthographic() const;
    engine::Vector2 GetScratchPosition(engine::Vector2 position);
    std::optional<engine::Vector2> PerspectivePosition(engine::Vector3 point) const;
    void OnScratchStart();
    void OnScratchHole(engine::Vector2 position);

    ScratchMode _mode = ScratchMode::Erase;
    std::unique_ptr<ScratchCardRenderer> cardRenderer;
    std::unique_ptr<ScratchCardInput> cardInput;
    std::optional<Triangle> triangle;
    engine::Ref<engine::SpriteRenderer> surfaceSpriteRenderer;
    engine::Ref<engine::MeshFilter> surfaceMeshFilter;
    engine::Ref<engine::Renderer> surfaceRenderer;
    engine::Ref<engine::RectTransform> surfaceRectTransform;
    engine::Vector2 boundsSize;
    engine::Vector2 imageSize;
    bool isCanvasOverlay = false;
    bool isFirstFrame = true;
    std::int64_t lastFrameId = 0;
};

}  // namespace game
