#include "game/modes/MegaDrag.h"

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "game/level/BoundedDragStep.h"
#include "game/level/Marker.h"
#include "game/ui/GameAudio.h"

namespace game {

void MegaDrag::Start() {
    mainCamera = engine::Camera::main();
    marker = GetComponent<Marker>();
    lastPos = transform().position();
}

void MegaDrag::StopDrag() {
    if (marker)
        marker->isPressUp = true;
    isDragable = false;
}

void MegaDrag::FixedUpdate() {
    if (!isAllowed) {
        if (marker)
            marker->isPressDown = false;
        StopDrag();
        return;
    }
    if (engine::Input::GetMouseButtonDown(0) && !isDragable && marker)
        marker->isPressDown = true;
    if (engine::Input::GetMouseButton(0) && !isDragable) {
        isDragable = true;
        offset = transform().position() - BoundedDragStep::FingerWorldPosition(mainCamera.get());
    }
    // Releases between two fixed steps count too: at a high frame rate most of them fall there, and a
    // drag left running would keep its old offset for the next touch.
    if (engine::Input::GetMouseButtonUp(0) || (isDragable && !engine::Input::GetMouseButton(0))) {
        StopDrag();
        if (GameAudio::instance)
            GameAudio::instance->StopSound();
    }
    if (isDragable) {
        const engine::Vector3 target = BoundedDragStep::FingerWorldPosition(mainCamera.get()) + offset;
        BoundedDragStep::Move(transform(), boundingCollider.get(), {target.x, target.y}, dragSpeed,
                              GameAudio::instance.get());
    }
    lastPos = transform().position();
}

}  // namespace game
