#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/CommandBuffer.h"
#include "engine/Event.h"
#include "engine/Mesh.h"
#include "engine/Ref.h"
#include "engine/RenderTargetIdentifier.h"
#include "engine/RenderTexture.h"
#include "engine/Texture2D.h"
#include "game/scratch/ScratchCard.h"

namespace game {

// How much of a card's mask is set, 0 to 1, in steps of 1/255: the card's progress material reduces
// the mask into one pixel and the pixel is read back. Measures on every frame the mask changed, and
// when asked; reports each value and, once, reaching 1 (Erase) or 0 (Restore).
class EraseProgress : public engine::Behaviour {
  public:
    engine::Ref<ScratchCard> Card;
    engine::Event<float> OnProgress;
    engine::Event<float> OnCompleted;

    float GetProgress() const { return currentProgress; }
    // Measures now, whether or not the card changed.
    void UpdateProgress();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Init();
    void CalcProgress();

    ScratchCard::ScratchMode scratchMode = ScratchCard::ScratchMode::Erase;
    engine::RenderTexturePtr percentRenderTexture;
    engine::RenderTargetIdentifier rti;
    std::unique_ptr<engine::CommandBuffer> commandBuffer;
    // The progress material the command list draws with (the list keeps it alive).
    const engine::Material* recordedMaterial = nullptr;
    engine::MeshPtr mesh;
    engine::Texture2D readable{1, 1};
    float currentProgress = 0.0f;
    bool isCompleted = false;
};

}  // namespace game
