/*
 * Finds the main camera and converts points between world, viewport (0..1 across the view) and
 * screen pixels. The conversions meet in viewport space: a world point is turned into the camera's
 * own axes and divided by the view's size at its depth, and the way back undoes these steps in
 * reverse. z carries the distance along the camera's forward axis throughout, and a screen point
 * needs it to become a world point again.
 */
#include "engine/Camera.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Screen.h"
#include "engine/World.h"

namespace engine {

Camera* Camera::main() {
    if (!World::HasCurrent())
        return nullptr;
    // Asked for many times a frame; found again only once the world's objects changed.
    static Camera* found = nullptr;
    static std::uint64_t foundAt = 0;
    if (foundAt != World::structureVersion()) {
        found = FindMain();
        foundAt = World::structureVersion();
    }
    return found;
}

Camera* Camera::FindMain() {
    Camera* first = nullptr;
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (!camera->enabled())
            continue;
        // A tagged camera wins at once; the first enabled one found is only the fallback.
        if (camera->CompareTag("MainCamera"))
            return camera;
        if (!first)
            first = camera;
    }
    return first;
}

float Camera::aspect() const {
    if (aspectOverride_ > 0.0f)
        return aspectOverride_;
    // Converted before dividing: 1920 / 1080 in integers would give 1 instead of 1.78.
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::HalfHeightAt(float distance) const {
    // An orthographic view is equally tall at any distance. A perspective one grows with it: 60
    // degrees at distance 10 gives 10 * tan(30°) = 5.77.
    if (orthographic_)
        return orthographicSize_;
    return distance * std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
}

Vector3 Camera::ToCameraSpace(Vector3 world) const {
    // The position is taken off before the rotation is undone, the reverse of FromCameraSpace.
    // Scale plays no part.
    return Quaternion::Inverse(transform().rotation()) * (world - transform().position());
}

Vector3 Camera::FromCameraSpace(Vector3 local) const {
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 local = ToCameraSpace(world);
    float halfHeight = HalfHeightAt(local.z);
    float halfWidth = halfHeight * aspect();
    // A perspective view has no size at the camera's own depth, so such a point is put at the
    // centre to avoid dividing by zero.
    if (halfHeight == 0.0f)
        return {0.5f, 0.5f, local.z};
    // With a half height of 5, a local y of 2.5 gives 2.5 / 10 + 0.5 = 0.75.
    return {local.x / (2.0f * halfWidth) + 0.5f, local.y / (2.0f * halfHeight) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float halfHeight = HalfHeightAt(viewport.z);
    float halfWidth = halfHeight * aspect();
    Vector3 local{(viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight,
                  viewport.z};
    return FromCameraSpace(local);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
            screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // The z passed in is ignored: rays start on the near plane.
    Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane_});
    // Orthographic rays all run parallel to the view direction; perspective rays fan out from the
    // camera's position through the point on the near plane.
    if (orthographic_)
        return Ray(onNear, transform().rotation() * Vector3::forward());
    return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
