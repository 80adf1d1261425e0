/*
 * Turns touch input into marker movement once per fixed step. A step first checks for suspension,
 * then handles press, drag start and release in that order, and moves the marker only if a drag is
 * still running. Press flags pass the state to Marker, while BoundedDragStep does the movement.
 */
#include "game/modes/MagicDrag.h"

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Input.h"
#include "game/level/BoundedDragStep.h"
#include "game/level/Marker.h"
#include "game/ui/GameAudio.h"
#include "game/ui/ScreenFlow.h"

namespace game {

void MagicDrag::Start() {
    mainCamera = engine::Camera::main();
    gameAudio = GameAudio::instance;
    marker = GetComponent<Marker>();
    lastPos = transform().position();
}

bool MagicDrag::IsSuspended() const {
    return !isAllowed || !ScreenFlow::NoneActive(objectsToCheck);
}

void MagicDrag::Release() {
    if (marker)
        marker->isPressUp = true;
    isDragable = false;
}

void MagicDrag::FixedUpdate() {
    // Suspension ends a running drag, so the offset is taken afresh afterwards and the marker does
    // not jump to the finger.
    if (IsSuspended()) {
        if (marker)
            marker->isPressDown = false;
        Release();
        return;
    }
    if (engine::Input::GetMouseButtonDown(0) && !isDragable) {
        if (marker)
            marker->isPressDown = true;
        if (gameAudio)
            gameAudio->PlayTipPlaced();
    }
    // Starts on the held button, not the press edge, so a press missed between steps still drags.
    if (engine::Input::GetMouseButton(0) && !isDragable) {
        isDragable = true;
        // A marker at (2, 1) and a finger at (1, 0) give the offset (1, 1); a finger at (3, 2)
        // then leads the marker towards (4, 3).
        offset = transform().position() - BoundedDragStep::FingerWorldPosition(mainCamera.get());
    }
    // A release between two fixed steps is caught at the next one, so the next touch starts afresh.
    if (engine::Input::GetMouseButtonUp(0) || (isDragable && !engine::Input::GetMouseButton(0))) {
        Release();
        if (gameAudio) {
            gameAudio->StopSound();
            gameAudio->PlayTipUp();
        }
    }
    if (isDragable) {
        const engine::Vector3 finger = BoundedDragStep::FingerWorldPosition(mainCamera.get());
        BoundedDragStep::Move(transform(), boundingCollider.get(), {finger.x + offset.x, finger.y + offset.y},
                              dragSpeed, gameAudio.get());
    }
    lastPos = transform().position();
}

}  // namespace game
