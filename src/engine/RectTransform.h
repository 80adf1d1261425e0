#pragma once

#include <array>

#include "engine/Rect.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"

namespace engine {

/// A transform with a rectangle laid out in its parent's rectangle. Anchors (0..1 of the parent rectangle)
/// give the corners the rectangle follows, sizeDelta what it adds to the anchored span, pivot (0..1 of the
/// rectangle) the point that sits at anchoredPosition from the anchors' reference point.
/// The local position stays the stored truth, so tweens and other transform moves work unchanged;
/// resizing a parent or moving anchors keeps anchoredPosition, as in the engine's layout.
class RectTransform : public Transform {
  public:
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    /// Canvas units (pixels of the reference resolution on a scaled canvas).
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// The rectangle in local space, around the pivot.
    Rect rect() const;
    /// Lower left, upper left, upper right, lower right, in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// Whether a world point, taken into this rectangle's plane, lies inside it (edges included).
    bool ContainsWorldPoint(Vector3 world) const;

  private:
    RectTransform* parentRect() const;
    Vector2 AnchorReference() const;
    void Settle() const;
    void KeepAnchoredPosition(Vector2 anchored);
    void ReanchorChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    // The anchor reference point the local position was last measured from, and under which parent.
    mutable Vector2 lastReference_;
    mutable const Transform* referenceParent_ = nullptr;
};

}  // namespace engine
