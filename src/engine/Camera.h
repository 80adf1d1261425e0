#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ray.h"
#include "engine/Vector3.h"

namespace engine {

/// A camera looking along its transform's forward (+z) axis. Orthographic by default: orthographicSize
/// is half the visible height in world units and the aspect follows the screen unless set.
/// Viewport points run 0..1 from the lower left; screen points are pixels from the lower left; the z of
/// both is the distance along the camera's forward axis. Main thread only.
class Camera : public Behaviour {
  public:
    /// The first active camera tagged "MainCamera", else the first active camera; null when none. Not
    /// owned: valid until that camera is destroyed.
    static Camera* main();

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    /// Vertical field of view in degrees, for perspective cameras.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_ = 0.0f; }
    /// Clip planes in world units along the forward axis.
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    /// Cameras draw in increasing depth.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    /// The screen size in pixels.
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// From the near plane through the screen point.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    /// Half the visible width and height at a distance along the forward axis.
    float HalfHeightAt(float distance) const;
    float HalfWidthAt(float distance) const { return HalfHeightAt(distance) * aspect(); }

  private:
    static Camera* FindMain();
    Vector3 ToCameraSpace(Vector3 world) const;
    Vector3 FromCameraSpace(Vector3 local) const;

    bool orthographic_ = true;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float aspectOverride_ = 0.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1.0f};
    float depth_ = 0.0f;
};

}  // namespace engine
