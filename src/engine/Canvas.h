#pragma once

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class Graphic;
class RectTransform;

/// The root of a user-interface tree. An overlay canvas covers the screen in pixels (scaled by its
/// CanvasScaler) and draws over the world; a camera canvas covers the same area on a plane in front of
/// its world camera (an overlay while it has none); a world canvas keeps its authored rectangle in the
/// world. Camera and world canvases draw among the world's renderers by their sorting order.
/// The object's transform must be a RectTransform.
class Canvas : public Behaviour {
  public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    /// Not owned: null once the camera is destroyed (the canvas then draws as an overlay).
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int layer) { sortingLayerID_ = layer; }
    /// World units in front of the camera, for camera canvases.
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    /// Whether it draws as a screen overlay (also a camera canvas without a camera).
    bool isOverlay() const;
    // A canvas hidden from view is not drawn but still takes taps: a replay shows the play without
    // the controls that it still presses.
    bool hiddenFromView() const { return hiddenFromView_; }
    void SetHiddenFromView(bool hidden) { hiddenFromView_ = hidden; }
    bool isRootCanvas() const;
    Canvas& rootCanvas();
    RectTransform* rectTransform() const;
    /// Canvas units per screen pixel (1 for world canvases).
    float scaleFactor() const;
    /// The camera that turns screen points into this canvas's plane; null for overlays.
    Camera* eventCamera() const;

    /// Places a root canvas for its mode and the current screen; layout passes call it before use.
    void Layout();
    /// The graphics of this canvas tree that are drawn, in drawing order (depth first, hierarchy order).
    /// The pointers are valid for this frame only.
    std::vector<Graphic*> Graphics() const;
    /// Where a screen point (pixels, origin bottom left) meets this canvas's plane, in world space; none
    /// when it misses the plane.
    [[nodiscard]] std::optional<Vector3> ScreenToWorld(Vector2 screen) const;
    Vector2 WorldToScreen(Vector3 world) const;

    void Awake() override;
    void OnEnable() override;

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    int sortingOrder_ = 0;
    int sortingLayerID_ = 0;
    float planeDistance_ = 100.0f;
    bool hiddenFromView_ = false;
};

}  // namespace engine
