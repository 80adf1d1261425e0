/*
 * Adapts the shared stroke controller to mask levels. Each stroke has a scratch card whose input
 * is closed when the stroke becomes current and opened when the marker arrives. Once colouring
 * begins, the class links the first marker to the stamp painter and forwards vibration and
 * completion to the mask screen.
 */
#include "game/modes/MaskLevelManager.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/LineRenderer.h"
#include "engine/SingleInstance.h"
#include "engine/World.h"
#include "game/level/BoundingDragPositionType.h"
#include "game/modes/MaskPaint.h"
#include "game/modes/MaskUIManager.h"
#include "game/scratch/ScratchCard.h"
#include "game/scratch/ScratchCardManager.h"

namespace game {

namespace {
constexpr int kStrokeCardSortingOrder = 6;
}  // namespace

MaskLevelManager::MaskLevelManager() : PaintingStrokeController("Mask level") {}

void MaskLevelManager::Awake() {
    // A duplicate leaves before it can overwrite maskMode.
    if (!engine::ClaimSingleInstance(instance, *this))
        return;
    maskMode = this;
    if (lineRenderer)
        defaultLineWidth = lineRenderer->widthMultiplier();
}

void MaskLevelManager::Start() {
    if (canvas)
        canvas->SetWorldCamera(engine::Camera::main());
    PaintingStrokeController::Start();
}

// Prepares the cards after a short wait. All of them start with input off and then the first is
// opened, so that one stroke at most can be drawn on.
engine::Routine MaskLevelManager::LineSetup() {
    co_await engine::WaitForSeconds{0.01f};
    for (const auto& line : lines) {
        PrepareStrokeCard(*line, engine::Vector2::one() * brushScaleMultiplier, kStrokeCardSortingOrder);
        line->Card->InputEnabled = false;
    }
    if (!lines.empty())
        lines[0]->Card->InputEnabled = true;
}

// The card and its manager each have an input flag, and both are kept equal here.
// currentStrokeIndex must be a valid line whose Card is set.
void MaskLevelManager::SetCurrentLineInput(bool enabled) {
    ScratchCardManager& line = *lines[currentStrokeIndex];
    line.Card->InputEnabled = enabled;
    line.InputEnabled = enabled;
}

void MaskLevelManager::StrokeBecameCurrent() {
    SetCurrentLineInput(false);
}

// The marker is bound to its line and allowed to draw before the card starts to accept input.
void MaskLevelManager::MarkerArrived(Marker& marker) {
    SetMarkerLine(*markers[currentStrokeIndex]);
    LetMarkerDraw(marker);
    SetCurrentLineInput(true);
}

void MaskLevelManager::VibrateScreen(long milliseconds) {
    if (MaskUIManager::instance)
        MaskUIManager::instance->Vibrate(milliseconds);
}

void MaskLevelManager::BoundToCurrentGroup(BoundingDragPositionType& dragBound) {
    if (paintController && paintController->currentCardHolder) {
        dragBound.boundingCollider = paintController->currentCardHolder->boundingCollider;
    }
}

// Setting the pointer is what lets MaskPaint run, as its FixedUpdate returns at once without one.
// It is called from MaskPaintManager::AllowMarker and needs at least one marker in the list.
void MaskLevelManager::GetTooltipsForCards() {
    if (!paintController || !paintController->maskPaint)
        return;
    paintController->maskPaint->pointer = markers[0]->pivot;
}

void MaskLevelManager::RemoveTooltips() {
    if (paintController && paintController->maskPaint)
        paintController->maskPaint->pointer = nullptr;
}

// Sums the camera steps of the groups already passed, so a level resumed at a later group is
// framed as if it had been played up to there.
engine::Vector3 MaskLevelManager::ColouringCameraOffset() const {
    return paintController ? paintController->CameraOffsetAt(paintController->currentIndex)
                           : engine::Vector3{};
}

void MaskLevelManager::ScreenLevelComplete() {
    if (MaskUIManager::instance)
        MaskUIManager::instance->LevelComplete();
}

}  // namespace game
