#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;

/// Something attached to a scene object. Owned by its object and destroyed with it (at the end of the
/// frame); keep a Ref, not a pointer, to one that may be destroyed while you hold it. Main thread only.
class Component : public Object {
  public:
    Component() = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    /// Defined in GameObject.h.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine
