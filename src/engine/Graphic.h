#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Material.h"
#include "engine/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;

/// Something a canvas draws in its object's RectTransform: a colour, an optional material, and whether it
/// catches the pointer (raycastTarget). Buttons tint their target graphic without touching its colour.
class Graphic : public Behaviour {
  public:
    // What a graphic is, for drawers to pick its drawing by: a new graphic adds its kind here and one
    // case to each drawer.
    enum class Kind { Image, Text };
    virtual Kind kind() const = 0;

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    /// Shared with whoever else holds it: changing it changes them too.
    const MaterialPtr& material() const { return material_; }
    void SetMaterial(MaterialPtr material) { material_ = std::move(material); }

    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    /// The colour it is drawn with: its colour under the tint.
    Color drawColor() const { return color_ * tint_; }

    RectTransform* rectTransform() const;
    /// The root canvas it belongs to; null outside a canvas.
    Canvas* canvas() const;
    /// Whether the screen point (pixels, origin bottom left) falls in its rectangle as seen through its
    /// canvas.
    bool ContainsScreenPoint(Vector2 screen) const;

  private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    MaterialPtr material_;
};

}  // namespace engine
