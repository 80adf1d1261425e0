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
    commandBuffer->Clear();
    commandBuffer->SetRenderTarget(rti);
    commandBuffer->ClearRenderTarget(false, true, engine::Color(0, 0, 0, 0));
    commandBuffer->DrawMesh(mesh, engine::Matrix4x4::identity(), Card->Progress);
    engine::Graphics::ExecuteCommandBuffer(*commandBuffer);
    if (!isCompleted)
        CalcProgress();
}

void EraseProgress::CalcProgress() {
    engine::RenderTexturePtr previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(percentRenderTexture);
    readable.ReadPixels({0, 0, 1, 1}, 0, 0);
    readable.Apply();
    engine::RenderTexture::SetActive(previous);
    currentProgress = readable.GetPixel(0, 0).r;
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
