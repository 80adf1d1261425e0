/*
 * Shows one stroke as drawn or undrawn and reports its completion to the controller in charge. A
 * marker reaching the end calls OnComplete, which swaps the sprites and has the controller
 * advance; the controller in turn calls back for the next stroke's end points and mask. Both
 * controller references are taken in Start.
 */
#include "game/level/StrokesManager.h"

#include "engine/Debug.h"
#include "engine/SplineComputer.h"
#include "engine/SpriteRenderer.h"
#include "game/core/LogLines.h"
#include "game/level/LevelManager.h"

namespace game {

namespace {
void SetSortingOrder(const engine::Ref<engine::GameObject>& object, int order) {
    if (!object)
        return;
    if (auto* sprite = object->GetComponent<engine::SpriteRenderer>())
        sprite->SetSortingOrder(order);
}
}  // namespace

void StrokesManager::Start() {
    levelManager = LevelManager::instance;
    maskLevelManager = StrokeController::maskMode;
    SetSortingOrder(beforeStroke, beforeSort);
    SetSortingOrder(afterStroke, afterSort);
}

StrokeController* StrokesManager::Controller() const {
    if (maskLevelManager)
        return maskLevelManager.get();
    return levelManager.get();
}

void StrokesManager::ShowFinished() {
    if (beforeStroke)
        beforeStroke->SetActive(false);
    if (afterStroke)
        afterStroke->SetActive(true);
}

void StrokesManager::OnComplete(double /*percent*/) {
    // The sprites swap even when no controller is found.
    ShowFinished();
    StrokeController* controller = Controller();
    if (!controller)
        return;
    // Switched off first so that NextStroke, which switches it on at the new end point, activates
    // it afresh.
    if (controller->compliment)
        controller->compliment->SetActive(false);
    controller->NextStroke();
    controller->KeepInPicture(transform());
}

void StrokesManager::SetStartEndPoints() {
    StrokeController* controller = Controller();
    if (!spline || !controller)
        return;
    const engine::Vector3 start = spline->GetPointPosition(0);
    // Points count from 0, so a spline of four points ends at point 3.
    const engine::Vector3 end = spline->GetPointPosition(spline->pointCount() - 1);
    controller->StartPointPosition(start);
    controller->EndPointPosition(end);
    engine::Debug::Log(LogLines::StartPos + start.ToString());
    engine::Debug::Log(LogLines::EndPos + end.ToString());
}

void StrokesManager::SetMaskStatus(bool state) {
    if (maskObject)
        maskObject->SetActive(state);
}

}  // namespace game
