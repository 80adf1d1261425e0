#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class World;

/// A scene object: name, tag, active flag, a transform and components. Owned by the world and destroyed
/// at the end of the frame Destroy is called in; keep a Ref to one that may go while you hold it.
/// Main thread only.
class GameObject : public Object {
  public:
    /// Creates an object in the current world, under parent when given; the world owns it.
    template <typename TransformT = Transform>
    static GameObject& Create(std::string name, Transform* parent = nullptr) {
        return CreateWith(std::move(name), parent, std::make_unique<TransformT>());
    }

    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date by SetActive and re-parenting rather than walked on every call.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// The object owns the component; the reference is valid until the component or object is destroyed.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    /// Lookups skip components whose destruction is pending; null when none matches.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->IsDestroyPending())
                continue;
            if (auto* typed = dynamic_cast<T*>(c.get()))
                return typed;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (c->IsDestroyPending())
                continue;
            if (auto* typed = dynamic_cast<T*>(c.get()))
                found.push_back(typed);
        }
        return found;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (Transform* child : transform_->children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>())
                return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    GameObject(World& world, std::string name, std::unique_ptr<Transform> transform);
    ~GameObject() override;

  private:
    friend class World;
    friend class Transform;
    static GameObject& CreateWith(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> component);
    void OnHierarchyChanged(bool wasActiveInHierarchy);
    // Recomputes the kept activity of this object and, where it changed, of its descendants.
    void RefreshActiveInHierarchy();

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy())
            return;
        for (T* c : GetComponents<T>())
            found.push_back(c);
        for (Transform* child : transform_->children())
            child->gameObject().CollectInChildren(found, includeInactive);
    }

    World* world_;
    Transform* transform_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
