#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"

namespace engine {

/// A clickable control. The primary pointer clicks it when it is pressed and released over it while the
/// button is the target of the topmost raycast graphic there (the graphic itself or a child of the
/// button) and the button is interactable. Its target graphic is tinted by state.
class Button : public Behaviour {
  public:
    struct ColorBlock {
        Color normalColor = Color::white();
        Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
        Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    };

    Event<> onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Not owned: null once the graphic is destroyed.
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(ColorBlock colors);
    bool isPressed() const { return pressed_; }
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

    /// Driven by the event system.
    void PointerDown();
    void PointerUp(bool releasedOver);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ApplyTint();

    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
};

}  // namespace engine
