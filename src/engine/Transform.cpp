/*
 * Places objects in a tree and converts between local and world space by walking up the parents.
 * Only local values are stored, so world values are worked out on each call and moving a parent
 * moves everything below it. Each link is held twice, as parent_ and as an entry in the parent's
 * children_, and both sides must change together.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

Transform::~Transform() {
    // Leaves no pointer to this transform in the parent's list.
    Detach();
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    // Scale, then rotate, then move: scale 2 at x = 1 without rotation takes x = 3 to 7, before
    // the parent applies its own.
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, localPoint);
    return parent_ ? parent_->TransformPoint(p) : p;
}

// A zero scale has no inverse; 0 flattens that axis instead of producing infinities.
static float SafeInverse(float v) {
    return v != 0.0f ? 1.0f / v : 0.0f;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    // Undoes TransformPoint in reverse, so the outermost parent comes first.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
    Vector3 unrotated = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    return Vector3::Scale(
        unrotated, {SafeInverse(localScale_.x), SafeInverse(localScale_.y), SafeInverse(localScale_.z)});
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 worldPosition) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion worldRotation) {
    localRotation_ =
        (parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRotation : worldRotation).normalized();
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::Detach() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refuses itself and its own descendants: a loop would keep root() and the recursive lookups
    // from ending.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this)))
        return;
    // World values must be taken before the parent changes, since they are computed through it.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = gameObject().activeInHierarchy();
    Detach();
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
        // Divides out the new parent's scale: world scale 6 under a parent of 2 becomes local 3.
        localScale_ = Vector3::Scale(
            worldScale, {SafeInverse(parentScale.x), SafeInverse(parentScale.y), SafeInverse(parentScale.z)});
    }
    // Comes last, so the object is told once the new links and values are in place.
    gameObject().OnHierarchyChanged(wasActive);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name() != head)
            continue;
        if (slash == std::string_view::npos)
            return child;
        // When this branch lacks the rest of the path, the search goes on to the next child of the
        // same name.
        if (Transform* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_)
        return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal: with 3 children 2 remain, so index 5 becomes 2, the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_)
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other)
            return true;
    }
    return false;
}

}  // namespace engine
