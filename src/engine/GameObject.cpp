/*
 * Builds and tears down scene objects and keeps their activity in step with their parents. A
 * change of the own flag first refreshes the kept activity down the subtree, and only then does
 * the world propagate the activation, so it sees settled flags throughout.
 */
#include "engine/GameObject.h"

#include "engine/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, std::unique_ptr<Transform> transform)
    : Object(std::move(name)), world_(&world), transform_(transform.get()) {
    // Ownership moves into the first slot of components_, while transform_ stays a plain pointer
    // to it.
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go first, newest first, while the object is still whole.
    while (components_.size() > 1)
        components_.pop_back();
    // Only the transform is left here, so the other components could still reach it while being
    // destroyed.
    components_.clear();
}

GameObject& GameObject::CreateWith(std::string name, Transform* parent,
                                   std::unique_ptr<Transform> transform) {
    return World::Current().CreateGameObject(std::move(name), parent, std::move(transform));
}

void GameObject::SetTag(std::string tag) {
    tag_ = std::move(tag);
    World::StructureChanged();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    // Read before the refresh overwrites it. Under an inactive parent both values are false, so
    // only activeSelf_ changes and nothing is propagated.
    bool was = activeInHierarchy_;
    activeSelf_ = active;
    OnHierarchyChanged(was);
}

void GameObject::OnHierarchyChanged(bool wasActiveInHierarchy) {
    RefreshActiveInHierarchy();
    if (activeInHierarchy_ != wasActiveInHierarchy)
        world_->PropagateActivation(*this, activeInHierarchy_);
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_->parent();
    const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // Descendants depend on this object only through its activity.
    if (now == activeInHierarchy_)
        return;
    activeInHierarchy_ = now;
    World::StructureChanged();
    for (Transform* child : transform_->children())
        child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // Comes last, when the component already knows its object and is found by lookups.
    world_->OnComponentAdded(*raw);
}

}  // namespace engine
