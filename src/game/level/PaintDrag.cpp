/*
 * Turns polled mouse input into press, drag and release calls for one object. A press counts only
 * on the object's collider; after that, held keeps the drag going wherever the pointer moves,
 * until the release. The press stores the grab offset and start position that the later steps use.
 */
#include "game/level/PaintDrag.h"

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "game/scratch/ScratchCard.h"

namespace game {

void PaintDrag::Update() {
    if (engine::Input::GetMouseButtonDown(0) && PointerOverCollider()) {
        held = true;
        OnMouseDown();
        return;
    }
    if (!held)
        return;
    if (engine::Input::GetMouseButtonUp(0)) {
        held = false;
        OnMouseUp();
    } else if (engine::Input::GetMouseButton(0)) {
        OnMouseDrag();
    }
}

engine::Vector3 PaintDrag::PointerWorldPosition() const {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->ScreenToWorldPoint({pointer.x, pointer.y, screenPoint.z}) : pointer;
}

bool PaintDrag::PointerOverCollider() const {
    const auto* collider = GetComponent<engine::Collider2D>();
    if (!collider || !collider->isActiveAndEnabled())
        return false;
    const engine::Vector3 pointer = PointerWorldPosition();
    return collider->OverlapPoint({pointer.x, pointer.y});
}

void PaintDrag::OnMouseDown() {
    if (!is_dragable)
        return;
    old_position = transform().localPosition();
    old_scale = transform().localScale();
    // Keeps the grabbed spot under the pointer: object at x 5 and pointer at 3 give 2, so moving
    // the pointer to 4 aims for 6.
    offset = transform().position() - PointerWorldPosition();
    ActionDownEvent.Invoke();
    if (_scratchCard)
        _scratchCard->InputEnabled = true;
}

void PaintDrag::OnMouseDrag() {
    if (!is_dragable)
        return;
    const engine::Vector3 target = PointerWorldPosition() + offset;
    const engine::Vector3 from = transform().position();
    // With DragSpeed 0.1 and 10 units to go, the object moves 1, then 0.9, and so trails the
    // pointer.
    transform().SetPosition(engine::Vector3::Lerp(from, target, DragSpeed));
    ActionMoveEvent.Invoke();
}

void PaintDrag::OnMouseUp() {
    // Raised before the return, so listeners still see where the object was dropped.
    ActionUpEvent.Invoke();
    if (is_allowed_to_return)
        transform().SetLocalPosition(old_position);
    if (_scratchCard)
        _scratchCard->InputEnabled = false;
}

}  // namespace game
