/*
 * Finds a graphic's rectangle and root canvas, and hit-tests a screen point by converting it to
 * world space through that canvas.
 */
#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

Canvas* Graphic::canvas() const {
    Canvas* nearest = GetComponentInParent<Canvas>();
    return nearest ? &nearest->rootCanvas() : nullptr;
}

bool Graphic::ContainsScreenPoint(Vector2 screen) const {
    Canvas* root = canvas();
    RectTransform* rect = rectTransform();
    if (!root || !rect)
        return false;
    // An empty result means the canvas could not map the point, which counts as a miss.
    std::optional<Vector3> world = root->ScreenToWorld(screen);
    return world && rect->ContainsWorldPoint(*world);
}

}  // namespace engine
