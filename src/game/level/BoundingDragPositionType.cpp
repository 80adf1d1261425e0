/*
 * Moves the marker after the finger in fixed steps and reports press and release to the Marker.
 * Start caches the managers, and one not set by then is treated as not blocking. Each step first
 * checks that the marker is allowed and no panel blocks it, then handles the press, the release
 * and the move in that order, so a release seen in a step ends the drag before any move.
 */
#include "game/level/BoundingDragPositionType.h"

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Input.h"
#include "game/core/Static.h"
#include "game/level/BoundedDragStep.h"
#include "game/level/Marker.h"
#include "game/modes/MaskUIManager.h"
#include "game/ui/GameAudio.h"
#include "game/ui/UIManager.h"

namespace game {

void BoundingDragPositionType::Start() {
    mainCamera = engine::Camera::main();
    gameAudio = GameAudio::instance;
    lastPos = transform().position();
    marker = GetComponent<Marker>();
    uiManager = UIManager::instance;
    maskUIManager = MaskUIManager::instance;
}

bool BoundingDragPositionType::IsBlocked() const {
    return (uiManager && uiManager->PanelsBlockMarker()) ||
           (maskUIManager && maskUIManager->PanelsBlockMarker());
}

engine::Vector3 BoundingDragPositionType::FingerWorldPosition() const {
    return BoundedDragStep::FingerWorldPosition(mainCamera.get());
}

void BoundingDragPositionType::FixedUpdate() {
    if (!Static::isMarkerAllowed || IsBlocked())
        return;
    // Must come before the next block, which sets isDragable and would make this test fail.
    if (engine::Input::GetMouseButtonDown(0) && !isDragable && marker)
        marker->isPressDown = true;
    if (engine::Input::GetMouseButton(0) && !isDragable) {
        isDragable = true;
        firstPos = FingerWorldPosition();
        // With the marker at (2, 1) and the finger at (3, 3) the offset is (-1, -2); a finger at
        // (4, 3) then aims for (3, 1), so the marker does not jump to the finger.
        offset = transform().position() - firstPos;
    }
    // A release between two fixed steps is caught at the next one: a drag left running would keep
    // the old offset for the next touch and make the marker jump.
    if (engine::Input::GetMouseButtonUp(0) || (isDragable && !engine::Input::GetMouseButton(0))) {
        if (marker)
            marker->isPressUp = true;
        isDragable = false;
        if (gameAudio)
            gameAudio->StopSound();
    }
    if (isDragable)
        DragStep();
    lastPos = transform().position();
}

void BoundingDragPositionType::DragStep() {
    const engine::Vector3 finger = FingerWorldPosition();
    const engine::Vector2 target{finger.x + offset.x, finger.y + offset.y};
    tempVector =
        BoundedDragStep::Move(transform(), boundingCollider.get(), target, dragSpeed, gameAudio.get());
}

}  // namespace game
