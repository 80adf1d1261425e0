/*
 * Sizes and places a root canvas for its render mode, and converts points between the screen and
 * the canvas plane. Layout reads the scale, the screen size and the camera afresh on each call, so
 * a changed mode, camera or resolution takes effect at the next call. eventCamera decides which
 * camera applies, and Layout and both conversions depend on its answer. Without one, a world unit
 * equals a screen pixel.
 */
#include "engine/Canvas.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/CanvasScaler.h"
#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"

namespace engine {

namespace {
// A zero divisor returns a undivided, so a parent flattened on one axis cannot put infinity or NaN
// into the local scale.
float SafeDivide(float a, float b) {
    return b != 0.0f ? a / b : a;
}
}  // namespace

void Canvas::Awake() {
    if (!rectTransform())
        Debug::LogError("Canvas \"" + gameObject().name() + "\" needs a RectTransform");
}

void Canvas::OnEnable() {
    EventSystem::EnsureRunning();
    Layout();
}

bool Canvas::isOverlay() const {
    return renderMode_ == RenderMode::ScreenSpaceOverlay ||
           (renderMode_ == RenderMode::ScreenSpaceCamera && !worldCamera_);
}

// The search starts at the parent because starting here would find this canvas itself.
bool Canvas::isRootCanvas() const {
    Transform* parent = transform().parent();
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

// Keeps climbing after a match, so with nested canvases the topmost wins; with none above, the
// result is this canvas.
Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        if (auto* canvas = t->gameObject().GetComponent<Canvas>())
            root = canvas;
    }
    return *root;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

float Canvas::scaleFactor() const {
    if (renderMode_ == RenderMode::WorldSpace)
        return 1.0f;
    auto* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(Screen::width(), Screen::height()) : 1.0f;
}

Camera* Canvas::eventCamera() const {
    switch (renderMode_) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return worldCamera_.get();
        case RenderMode::WorldSpace:
            return worldCamera_ ? worldCamera_.get() : Camera::main();
    }
    return nullptr;
}

// Nested and world canvases return early and keep the rectangle they were given.
void Canvas::Layout() {
    RectTransform* rect = rectTransform();
    if (!rect || !isRootCanvas() || renderMode_ == RenderMode::WorldSpace)
        return;
    float scale = scaleFactor();
    float width = static_cast<float>(Screen::width());
    float height = static_cast<float>(Screen::height());
    rect->SetSizeDelta({width / scale, height / scale});
    float worldPerUnit = scale;
    if (Camera* camera = eventCamera()) {
        Transform& view = camera->transform();
        rect->SetPosition(view.position() + view.rotation() * Vector3{0.0f, 0.0f, planeDistance_});
        rect->SetRotation(view.rotation());
        // Spreads the visible height at the plane over the screen's pixels, times scale. With
        // scale 2, height 1000 and a half height of 5, the rectangle is 500 units tall at 0.02
        // each, which gives the full 10 world units.
        worldPerUnit = scale * 2.0f * camera->HalfHeightAt(planeDistance_) / height;
    } else {
        rect->SetPosition({width * 0.5f, height * 0.5f, 0.0f});
        rect->SetRotation(Quaternion::identity());
    }
    // The size above is meant in world space, so the parent's accumulated scale is divided out of
    // the local one.
    Vector3 parentScale = rect->parent() ? rect->parent()->lossyScale() : Vector3::one();
    rect->SetLocalScale({SafeDivide(worldPerUnit, parentScale.x), SafeDivide(worldPerUnit, parentScale.y),
                         SafeDivide(worldPerUnit, parentScale.z)});
}

std::vector<Graphic*> Canvas::Graphics() const {
    std::vector<Graphic*> drawn;
    for (Graphic* graphic : GetComponentsInChildren<Graphic>()) {
        if (graphic->enabled())
            drawn.push_back(graphic);
    }
    return drawn;
}

std::optional<Vector3> Canvas::ScreenToWorld(Vector2 screen) const {
    Camera* camera = eventCamera();
    if (!camera || isOverlay())
        return Vector3{screen.x, screen.y, 0.0f};
    Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    Vector3 normal = transform().rotation() * Vector3::forward();
    float facing = Vector3::Dot(ray.direction, normal);
    // A ray nearly parallel to the plane would make the division below blow up.
    if (std::fabs(facing) < 1e-6f)
        return std::nullopt;
    // Distance from the ray's origin to the plane, measured along the normal, then stretched by
    // the ray's slant.
    float distance = Vector3::Dot(transform().position() - ray.origin, normal) / facing;
    return ray.GetPoint(distance);
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    Camera* camera = eventCamera();
    if (!camera || isOverlay())
        return {world.x, world.y};
    Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

}  // namespace engine
