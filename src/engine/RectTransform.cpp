/*
 * Converts between local and anchored position through a cached anchor reference point. Reading
 * subtracts the cached point from the local position; writing measures a fresh point and adds it.
 * Changes to anchors, pivot or size pass down the tree through ReanchorChildren, which relies on
 * the cache still holding the point from before the change.
 */
#include "engine/RectTransform.h"

namespace engine {

namespace {
Vector2 LerpComponents(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

RectTransform* RectTransform::parentRect() const {
    return dynamic_cast<RectTransform*>(parent());
}

// Anchors at 0 and 1 with pivot 0.25 pick fraction 0.25; in a parent 200 wide with pivot 0.5, x is
// -100 + 200 * 0.25 = -50. Without a RectTransform parent, anchored and local position agree.
Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p)
        return Vector2::zero();
    Rect parentArea = p->rect();
    Vector2 anchor = LerpComponents(anchorMin_, anchorMax_, pivot_);
    return {parentArea.x + parentArea.width * anchor.x, parentArea.y + parentArea.height * anchor.y};
}

void RectTransform::Settle() const {
    // A new parent (re-parenting keeps the local or world position) starts a new measure.
    if (referenceParent_ == parent())
        return;
    referenceParent_ = parent();
    lastReference_ = AnchorReference();
}

Vector2 RectTransform::anchoredPosition() const {
    Settle();
    Vector3 local = localPosition();
    return Vector2{local.x, local.y} - lastReference_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Settle();
    lastReference_ = AnchorReference();
    SetLocalPosition({lastReference_.x + position.x, lastReference_.y + position.y, localPosition().z});
}

void RectTransform::KeepAnchoredPosition(Vector2 anchored) {
    SetAnchoredPosition(anchored);
    ReanchorChildren();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    SetAnchors(anchor, anchorMax_);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    SetAnchors(anchorMin_, anchor);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Read before the fields change, since writing it back measures the reference with the new
    // anchors.
    Vector2 anchored = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    KeepAnchoredPosition(anchored);
}

void RectTransform::SetPivot(Vector2 pivot) {
    Vector2 anchored = anchoredPosition();
    pivot_ = pivot;
    KeepAnchoredPosition(anchored);
}

void RectTransform::SetSizeDelta(Vector2 size) {
    if (size == sizeDelta_)
        return;
    Settle();
    sizeDelta_ = size;
    ReanchorChildren();
}

void RectTransform::ReanchorChildren() {
    for (Transform* child : children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect)
            continue;
        // For a child already measured under this parent, this still subtracts the old reference;
        // the next call measures the new one, moves the child and goes on to its own children.
        Vector2 anchored = rect->anchoredPosition();
        rect->KeepAnchoredPosition(anchored);
    }
}

// Recurses up through the RectTransform parents. With a parent 200 wide, anchors 0 to 1 and
// sizeDelta -20, the width is 180, and pivot 0.5 puts x at -90.
Rect RectTransform::rect() const {
    Vector2 parentSize = parentRect() ? parentRect()->rect().size() : Vector2::zero();
    Vector2 size{parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin(), 0.0f}), TransformPoint({r.xMin(), r.yMax(), 0.0f}),
            TransformPoint({r.xMax(), r.yMax(), 0.0f}), TransformPoint({r.xMax(), r.yMin(), 0.0f})};
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const {
    Vector3 local = InverseTransformPoint(world);
    return rect().Contains({local.x, local.y});
}

}  // namespace engine
