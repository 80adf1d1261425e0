#include "engine/GameObject.h"

#include "engine/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, std::unique_ptr<Transform> transform)
    : Object(std::move(name)), world_(&world), transform_(transform.get()) {
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go first, newest first, while the object is still whole.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

GameObject& GameObject::CreateWith(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    return World::Current().CreateGameObject(std::move(name), parent, std::move(transform));
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    OnHierarchyChanged(was);
}

void GameObject::OnHierarchyChanged(bool wasActiveInHierarchy) {
    bool now = activeInHierarchy();
    if (now != wasActiveInHierarchy) world_->PropagateActivation(*this, now);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    world_->OnComponentAdded(*raw);
}

}  // namespace engine
