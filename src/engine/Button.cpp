/*
 * Remembers a press between pointer down and pointer up, and clicks only if the button is
 * interactable at both ends. Each change of state ends in ApplyTint, which picks the colour afresh
 * from the flags.
 */
#include "engine/Button.h"

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace engine {

void Button::Awake() {
    if (!targetGraphic_)
        targetGraphic_ = GetComponent<Graphic>();
}

void Button::OnEnable() {
    EventSystem::EnsureRunning();
    ApplyTint();
}

void Button::OnDisable() {
    // Disabling drops a press under way, so the release that follows does not click.
    pressed_ = false;
    ApplyTint();
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable_)
        pressed_ = false;
    ApplyTint();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    // The outgoing graphic goes back to white, since ApplyTint will no longer reach it once it is
    // replaced.
    if (targetGraphic_)
        targetGraphic_->SetTint(Color::white());
    targetGraphic_ = graphic;
    ApplyTint();
}

void Button::SetColors(ColorBlock colors) {
    colors_ = colors;
    ApplyTint();
}

void Button::PointerDown() {
    if (!IsInteractable())
        return;
    pressed_ = true;
    ApplyTint();
}

void Button::PointerUp(bool releasedOver) {
    bool wasPressed = pressed_;
    pressed_ = false;
    ApplyTint();
    // Invoked last, when flag and tint are settled, because a listener may change this button.
    if (wasPressed && releasedOver && IsInteractable())
        onClick.Invoke();
}

void Button::ApplyTint() {
    if (!targetGraphic_)
        return;
    // Disabled wins over pressed.
    Color tint = !interactable_ ? colors_.disabledColor
                 : pressed_     ? colors_.pressedColor
                                : colors_.normalColor;
    targetGraphic_->SetTint(tint);
}

}  // namespace engine
