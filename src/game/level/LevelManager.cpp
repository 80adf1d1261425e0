/*
 * Adapts the shared stroke controller to main-mode screens by filling in its hooks: card
 * preparation, marker handling, tooltips, drag bounds and completion. Awake claims the single
 * instance and connects the camera, and LineSetup later makes the stroke cards usable. The markers
 * pass through currentMarker, which is set on departure and read on arrival. Calls to the screen
 * are skipped when no UIManager exists.
 */
#include "game/level/LevelManager.h"

#include <string>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/LineRenderer.h"
#include "engine/SingleInstance.h"
#include "engine/World.h"
#include "game/core/LogLines.h"
#include "game/level/BoundingDragPositionType.h"
#include "game/scratch/ScratchCard.h"
#include "game/scratch/ScratchCardManager.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr int kStrokeCardSortingOrder = 3;
const engine::Vector2 kStrokeBrushScale{0.5f, 0.5f};
}  // namespace

LevelManager::LevelManager() : PaintingStrokeController("Level") {}

void LevelManager::Awake() {
    // An object that fails to claim the instance stops here, leaving its camera and default line
    // width untouched.
    if (!engine::ClaimSingleInstance(instance, *this))
        return;
    SetCamera();
    if (lineRenderer)
        defaultLineWidth = lineRenderer->widthMultiplier();
}

// Gives the same main camera to the canvas and to every colouring card; a level without a
// paintController only gets the canvas part.
void LevelManager::SetCamera() {
    engine::Camera* main = engine::Camera::main();
    if (canvas)
        canvas->SetWorldCamera(main);
    if (!paintController)
        return;
    for (const CardHolder& holder : paintController->cardHolders) {
        for (const auto& card : holder.cards) {
            if (card)
                card->MainCamera = main;
        }
    }
}

// Runs as a coroutine, so nothing below has happened yet when the caller gets it back. All cards
// are prepared before any is opened for input here.
engine::Routine LevelManager::LineSetup() {
    co_await engine::WaitForSeconds{0.01f};
    engine::Debug::Log(LogLines::LineSetup);
    for (const auto& line : lines) {
        PrepareStrokeCard(*line, kStrokeBrushScale, kStrokeCardSortingOrder);
        engine::Debug::Log(LogLines::StepDone);
    }
    if (!lines.empty()) {
        // Card 0 is opened whatever inputEnabledLines says; the list only adds to it.
        lines[0]->Card->InputEnabled = true;
        engine::Debug::Log(LogLines::StepDone);
        for (int index : inputEnabledLines) {
            // A bad index is logged and skipped, so the remaining entries still take effect. With
            // 3 lines, 0 to 2 are valid. A duplicate just sets the flag again.
            if (index < 0 || index >= static_cast<int>(lines.size())) {
                engine::Debug::LogError(LevelLabel() + " lists line " + std::to_string(index) +
                                        " as input-enabled but has " + std::to_string(lines.size()) +
                                        " lines");
                continue;
            }
            lines[index]->Card->InputEnabled = true;
        }
        engine::Debug::Log(LogLines::StepDone);
    }
    co_await engine::NextFrame{};
}

void LevelManager::MarkerBecomingCurrent(Marker& marker) {
    currentMarker = &marker;
}

// The current marker is the one that was sent; it draws and gives the stroke line its width.
void LevelManager::MarkerArrived(Marker&) {
    // Relies on MarkerBecomingCurrent having run first, since the argument is ignored.
    SetMarkerLine(*currentMarker);
    LetMarkerDraw(*currentMarker);
}

void LevelManager::VibrateScreen(long milliseconds) {
    if (UIManager::instance)
        UIManager::instance->Vibrate(milliseconds);
}

void LevelManager::StartColouring() {
    // The base step comes first, and the tooltips are assigned once it has returned.
    PaintingStrokeController::StartColouring();
    GetTooltipsForCards();
}

void LevelManager::GetTooltipsForCards() {
    if (!paintController)
        return;
    // The first marker serves as the tooltip of all colouring cards, so a level with a
    // paintController needs at least one marker.
    engine::Ref<engine::GameObject> tip = &markers[0]->gameObject();
    for (const CardHolder& holder : paintController->cardHolders) {
        for (const auto& card : holder.cards) {
            if (card && card->Card)
                card->Card->ToolTip = tip;
        }
    }
}

void LevelManager::BoundToCurrentGroup(BoundingDragPositionType& dragBound) {
    // Reads the group that is current at the moment of the call; without a paintController the
    // bound keeps its collider.
    if (paintController)
        dragBound.boundingCollider = paintController->currentCardHolder.boundingCollider;
}

void LevelManager::LevelComplete() {
    engine::Debug::Log(LogLines::LevelCompleted);
    PaintingStrokeController::LevelComplete();
}

void LevelManager::ScreenLevelComplete() {
    if (UIManager::instance)
        UIManager::instance->LevelComplete();
}

}  // namespace game
