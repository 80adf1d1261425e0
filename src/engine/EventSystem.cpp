/*
 * Turns the primary pointer's press and release into button calls, in a step that EnsureRunning
 * registers for the start of the frame. A press is hit-tested through RaycastAll and the button it
 * lands on is kept in pressedButton. The release hit-tests again and tells that same button
 * whether the pointer is still over it.
 */
#include "engine/EventSystem.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/RenderQueue.h"
#include "engine/SystemSlot.h"

namespace engine {

namespace {

// A Ref, since the button may be destroyed between press and release; the release then finds it
// empty and is dropped.
Ref<Button> pressedButton;

Vector2 PointerPosition() {
    Vector3 p = Input::mousePosition();
    return {p.x, p.y};
}

// The button the topmost of the hits belongs to, when it can be clicked.
Button* TargetButton(const std::vector<Graphic*>& hits) {
    if (hits.empty())
        return nullptr;
    // Only the topmost hit counts: a plain graphic lying over a button blocks it, and a button
    // that is not interactable does not pass the press on to one further up.
    Button* button = hits.front()->GetComponentInParent<Button>();
    return button && button->IsInteractable() ? button : nullptr;
}

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screen) {
    std::vector<Graphic*> hits;
    std::vector<Canvas*> canvases = RenderQueue::Canvases();
    // Both lists are walked backwards because their last entries lie on top.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        std::vector<Graphic*> graphics = (*canvas)->Graphics();
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
            if ((*graphic)->raycastTarget() && (*graphic)->ContainsScreenPoint(screen))
                hits.push_back(*graphic);
        }
    }
    return hits;
}

bool EventSystem::IsPointerOverGameObject() {
    return !RaycastAll(PointerPosition()).empty();
}

void EventSystem::EnsureRunning() {
    static SystemSlot slot(FramePhase::BeginFrame, &EventSystem::Process);
    slot.EnsureRegistered();
}

void EventSystem::Process() {
    if (Input::PointerPressedThisFrame()) {
        const std::vector<Graphic*> hits = RaycastAll(PointerPosition());
        // A press on a button or an open panel is the interface's, never a stroke or a drag below it.
        if (!hits.empty())
            Input::GiveToInterface();
        pressedButton = TargetButton(hits);
        if (pressedButton)
            pressedButton->PointerDown();
    }
    if (Input::PointerReleasedThisFrame() && pressedButton) {
        Button* button = pressedButton.get();
        // Cleared before PointerUp, so the press is already over whatever the click sets off.
        pressedButton.Reset();
        button->PointerUp(TargetButton(RaycastAll(PointerPosition())) == button);
    }
}

}  // namespace engine
