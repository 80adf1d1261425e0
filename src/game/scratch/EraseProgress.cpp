#include "game/scratch/EraseProgress.h"

#include "engine/GL.h"
#include "engine/Graphics.h"
#include "engine/Matrix4x4.h"
#include "game/scratch/MeshGenerator.h"

namespace game {

using engine::Vector3;

void EraseProgress::Start() {
    Init();
}

void EraseProgress::Init() {
    if (Card)
        scratchMode = Card->Mode();
    commandBuffer = std::make_unique<engine::CommandBuffer>("EraseProgress");
    percentRenderTexture =
        std::make_shared<engine::RenderTexture>(1, 1, 0, engine::RenderTextureFormat::ARGB32);
    rti = engine::RenderTargetIdentifier(percentRenderTexture);
    mesh = MeshGenerator::GenerateQuad(Vector3::one(), Vector3::zero());
    recordedMaterial = nullptr;
}

void EraseProgress::Update() {
    if (!Card)
        return;
    if (Card->Mode() != scratchMode) {
        scratchMode = Card->Mode();
        isCompleted = false;
    }
    if (Card->GetCardrenderer() && Card->IsScratched() && !isCompleted)
        UpdateProgress();
}

void EraseProgress::UpdateProgress() {
    if (!Card)
        return;
    // A controller may ask before this component's first frame.
    if (!commandBuffer)
        Init();
    engine::GL::LoadOrtho();
    // Recorded again only when the card's progress material changes: executing the same three
    // commands is the measurement.
    if (recordedMaterial != Card->Progress.get()) {
        commandBuffer->Clear();
        commandBuffer->SetRenderTarget(rti);
        commandBuffer->ClearRenderTarget(false, true, engine::Color(0, 0, 0, 0));
        commandBuffer->DrawMesh(mesh, engine::Matrix4x4::identity(), Card->Progress);
        recordedMaterial = Card->Progress.get();
    }
    engine::Graphics::ExecuteCommandBuffer(*commandBuffer);
    if (!isCompleted)
        CalcProgress();
}

void EraseProgress::CalcProgress() {
    // Read from the 1 × 1 target by name, so the active target is never switched and restored.
    readable.ReadPixels(*percentRenderTexture, {0, 0, 1, 1}, 0, 0);
    readable.Apply();
    currentProgress = readable.GetPixel32(0, 0).r / 255.0f;  // the red channel as GetPixel gives it
    if (OnProgress.HasListeners())
        OnProgress.Invoke(currentProgress);
    if (OnCompleted.HasListeners()) {
        const float completion = Card->Mode() == ScratchCard::ScratchMode::Erase ? 1.0f : 0.0f;
        if (currentProgress == completion) {
            OnCompleted.Invoke(currentProgress);
            isCompleted = true;
        }
    }
}

void EraseProgress::OnDestroy() {
    if (percentRenderTexture && percentRenderTexture->IsCreated())
        percentRenderTexture->Release();
    percentRenderTexture.reset();
    mesh.reset();
    if (commandBuffer)
        commandBuffer->Release();
}

}  // namespace game
