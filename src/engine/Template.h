#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

/// A builder that makes a fresh object tree (a level, a badge, a button). There is no deep copy
/// of live objects: instantiating runs the builder again.
class Template {
  public:
    using Builder = std::function<GameObject&(Transform* parent)>;

    Template() = default;
    Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(builder_); }

  private:
    friend GameObject* Instantiate(const Template& original, Transform* parent);
    std::string name_;
    Builder builder_;
};

/// Builds the template's tree under parent; every object in it wakes only once it is complete.
/// An empty template builds nothing, logs an error and returns null. The tree belongs to the scene (or
/// to parent's object): the pointer is valid until the object is destroyed. Main thread only.
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);

}  // namespace engine
