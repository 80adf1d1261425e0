/*
 * Runs a scratch card: it measures the surface, owns the mask's renderer and the pointer input,
 * and turns each held frame into a stamp. Init measures first, then builds input and renderer,
 * because the renderer needs imageSize and the position mapping needs boundsSize. In a frame,
 * Update lets the input move its segment, and the input calls back here for the marker's position
 * and again to draw a hole or a line. The renderer's IsScratched flag is the shared sign that the
 * mask changed.
 */
#include "game/scratch/ScratchCard.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Graphics.h"
#include "engine/Time.h"
#include "game/core/AdCaller.h"

namespace game {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The mode is stored even without an Eraser, but the blend operation is then not written, so the
// material has to be assigned before this call.
void ScratchCard::SetMode(ScratchMode mode) {
    _mode = mode;
    if (Eraser)
        Eraser->SetInt("_BlendOpValue", mode == ScratchMode::Erase ? 0 : 2);
}

void ScratchCard::MarkScratched() {
    if (cardRenderer)
        cardRenderer->IsScratched = true;
}

void ScratchCard::FillInstantly() {
    if (cardRenderer)
        cardRenderer->FillRenderTextureWithColor(Color(1, 1, 1, 1));
    MarkScratched();
}

void ScratchCard::ClearInstantly() {
    if (cardRenderer)
        cardRenderer->FillRenderTextureWithColor(Color(0, 0, 0, 0));
    MarkScratched();
}

void ScratchCard::Clear() {
    isFirstFrame = true;
    MarkScratched();
}

// The new mask needs a known content, so isFirstFrame is raised and the next Update clears it to
// 0.
void ScratchCard::ResetRenderTexture() {
    if (cardRenderer)
        cardRenderer->CreateRenderTexture();
    isFirstFrame = true;
    MarkScratched();
}

void ScratchCard::Start() {
    Init();
}

void ScratchCard::SetStart() {
    Init();
}

// The fill leaves the mask at 1, hiding the surface. isFirstFrame starts true, so after Start the
// first Update clears the mask to 0; a later SetStart leaves it filled unless Clear or
// ResetRenderTexture has raised the flag again.
void ScratchCard::Init() {
    GetScratchBounds();
    InitVariables();
    InitTriangle();
    FillInstantly();
}

// A missing camera counts as orthographic, which is why PerspectivePosition can use MainCamera
// without a check.
bool ScratchCard::IsOrthographic() const {
    return !MainCamera || MainCamera->orthographic();
}

// Sets imageSize, the surface in pixels, and boundsSize, its extent in the space
// GetScratchPosition works in. A Renderer takes precedence over a RectTransform. When nothing
// suitable is found, both sizes keep their previous values.
void ScratchCard::GetScratchBounds() {
    if (!Surface) {
        engine::Debug::LogError("Can't find Renderer or RectTransform Component!");
        return;
    }
    engine::GameObject& surface = Surface->gameObject();
    surfaceRenderer = surface.GetComponent<engine::Renderer>();
    surfaceMeshFilter = surface.GetComponent<engine::MeshFilter>();
    surfaceSpriteRenderer = surface.GetComponent<engine::SpriteRenderer>();
    surfaceRectTransform = dynamic_cast<engine::RectTransform*>(Surface.get());
    if (surfaceRenderer) {
        const engine::MaterialPtr& material = surfaceRenderer->sharedMaterial();
        engine::TexturePtr texture = material ? material->mainTexture() : nullptr;
        if (texture) {
            imageSize = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        } else {
            engine::Debug::LogError("Can't find the surface texture on " + surface.name());
        }
        Vector3 world = surfaceRenderer->bounds().size();
        boundsSize = {world.x, world.y};
        // A perspective hit is converted to the surface's local space, so the unscaled local size
        // replaces the world size here.
        if (surfaceMeshFilter) {
            if (!IsOrthographic() && surfaceMeshFilter->sharedMesh()) {
                Vector3 local = surfaceMeshFilter->sharedMesh()->bounds().size();
                boundsSize = {local.x, local.y};
            }
        } else if (surfaceSpriteRenderer && !IsOrthographic() && surfaceSpriteRenderer->sprite()) {
            boundsSize = surfaceSpriteRenderer->sprite()->localBounds().size();
        }
        return;
    }
    if (surfaceRectTransform) {
        engine::Canvas* canvas = surface.GetComponentInParent<engine::Canvas>();
        if (canvas)
            isCanvasOverlay = canvas->renderMode() == engine::Canvas::RenderMode::ScreenSpaceOverlay;
        imageSize = surfaceRectTransform->rect().size();
        Vector3 scale = Surface->lossyScale();
        boundsSize = IsOrthographic() || isCanvasOverlay
                         ? Vector2{imageSize.x * scale.x, imageSize.y * scale.y}
                         : imageSize;
        return;
    }
    engine::Debug::LogError("Can't find Renderer or RectTransform Component!");
}

void ScratchCard::MakeRenderer() {
    cardRenderer = std::make_unique<ScratchCardRenderer>(*this);
    cardRenderer->SetImageSize(imageSize);
    cardRenderer->CreateRenderTexture();
}

// Input and renderer are replaced, not reset: pointers taken earlier from GetCardInput or
// GetCardrenderer dangle afterwards, and handlers added to the old input's events are gone.
void ScratchCard::InitVariables() {
    cardInput = std::make_unique<ScratchCardInput>(*this);
    cardInput->OnScratch = [this](Vector2 position) { return GetScratchPosition(position); };
    cardInput->OnScratchStart.Add([this] { OnScratchStart(); });
    cardInput->OnScratchLine.Add([this](Vector2 start, Vector2 end) { ScratchLine(start, end); });
    cardInput->OnScratchHole.Add([this](Vector2 position) { OnScratchHole(position); });
    if (cardRenderer) {
        // Growing stamps still waiting belong to the renderer being replaced.
        StopAllCoroutines();
        cardRenderer->Release();
    }
    MakeRenderer();
}

// Lower left, upper left and upper right corners in the surface's local space, centred on the
// origin; perspective hits get their texture coordinates from it.
void ScratchCard::InitTriangle() {
    const float bx = boundsSize.x, by = boundsSize.y;
    triangle.emplace(Vector3{-bx / 2, -by / 2, 0}, Vector3{-bx / 2, by / 2, 0}, Vector3{bx / 2, by / 2, 0},
                     Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1});
}

void ScratchCard::Update() {
    const std::int64_t frame = engine::Time::frameCount();
    // Keeps a second call in the same frame from stamping twice.
    if (lastFrameId == frame)
        return;
    if (isFirstFrame) {
        if (!cardRenderer) {
            MakeRenderer();
            return;
        }
        cardRenderer->FillRenderTextureWithColor(Color(0, 0, 0, 0));
        isFirstFrame = false;
    }
    // The input goes first because it decides IsScratching and the segment that Scratch uses. A
    // release lowers IsScratching here, so a press and release within one frame stamps nothing.
    if (cardInput)
        cardInput->Update();
    if (IsScratching) {
        if (cardInput)
            cardInput->Scratch();
    } else {
        cardRenderer->IsScratched = false;
    }
    lastFrameId = frame;
}

// Lowered before each scratch step; Draw raises it again once something is really stamped.
void ScratchCard::OnScratchStart() {
    if (cardRenderer)
        cardRenderer->IsScratched = false;
}

// Full-size stamps in the stroke phase and in mega pictures; growing stamps while colouring.
static bool UsesGrowingStamps() {
    return !AdCaller::isMegaLevel && AdCaller::ispaint;
}

void ScratchCard::OnScratchHole(Vector2 position) {
    if (!cardRenderer)
        return;
    if (UsesGrowingStamps()) {
        StartCoroutine(cardRenderer->Filling(position));
    } else {
        cardRenderer->DefaultScratchHole1(position);
    }
}

// Marks the card even if no quad was drawn, for example when the line is too short or its growing
// stamps are still waiting.
void ScratchCard::ScratchLine(Vector2 startPosition, Vector2 endPosition) {
    if (!cardRenderer)
        return;
    if (UsesGrowingStamps()) {
        StartCoroutine(cardRenderer->FillingScratchLine(startPosition, endPosition));
    } else {
        cardRenderer->ScratchLine1(startPosition, endPosition);
    }
    MarkScratched();
}

// The texture is used both as the starting mask and as the surface's picture. InitVariables must
// precede the clear and the blit, since it creates their target. The blitted mask lasts only if
// isFirstFrame is already false; otherwise the next Update clears it.
void ScratchCard::SetScratchTexture(const engine::Texture2DPtr& texture) {
    GetScratchBounds();
    InitVariables();
    InitTriangle();
    cardRenderer->FillRenderTextureWithColor(Color(0, 0, 0, 0));
    engine::Graphics::Blit(texture, RenderTexture);
    if (Progress && Progress->HasProperty("_SourceTex"))
        Progress->SetTexture("_SourceTex", texture);
    if (ScratchSurface)
        ScratchSurface->SetMainTexture(texture);
    MarkScratched();
}

Vector2 ScratchCard::GetScratchPosition(Vector2 /*position*/) {
    if (!ToolTip || !Surface)
        return Vector2::zero();
    const Vector3 p = ToolTip->transform().position();
    // Local position times scale is measured from the centre, so half the bounds moves the origin
    // to the lower left. A rect 200 wide at scale 0.5 has boundsSize 100; a marker at local x 50
    // gives (25 + 50) * 200 / 100 = 150.
    if (IsOrthographic() || isCanvasOverlay) {
        const Vector3 l = Surface->InverseTransformPoint(p);
        const Vector3 s = Surface->lossyScale();
        return {(l.x * s.x + boundsSize.x / 2) * imageSize.x / boundsSize.x,
                (l.y * s.y + boundsSize.y / 2) * imageSize.y / boundsSize.y};
    }
    return PerspectivePosition(p).value_or(Vector2::zero());
}

// Intersects the ray from the camera through the point with the surface's plane. There is no
// result when the ray runs almost parallel to the plane or the plane lies behind the camera.
std::optional<Vector2> ScratchCard::PerspectivePosition(Vector3 point) const {
    const Vector3 origin = MainCamera->transform().position();
    const Vector3 direction = (point - origin).normalized();
    const Vector3 normal = Surface->TransformDirection(Vector3::forward());
    const float facing = Vector3::Dot(direction, normal);
    if (std::fabs(facing) < 1e-6f || !triangle)
        return std::nullopt;
    const float distance = Vector3::Dot(Surface->position() - origin, normal) / facing;
    if (distance < 0.0f)
        return std::nullopt;
    const Vector2 uv = triangle->GetUV(Surface->InverseTransformPoint(origin + direction * distance));
    return Vector2{uv.x * imageSize.x, uv.y * imageSize.y};
}

void ScratchCard::OnDestroy() {
    // The materials were given the mask too, so its storage is released explicitly instead of
    // relying on this pointer being the last.
    if (RenderTexture && RenderTexture->IsCreated())
        RenderTexture->Release();
    RenderTexture.reset();
    if (cardRenderer)
        cardRenderer->Release();
}

}  // namespace game
