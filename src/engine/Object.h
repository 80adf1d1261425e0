#pragma once

#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every Ref to it; emptied when the object is destroyed.
struct Life {
    Object* target = nullptr;
};
}  // namespace detail

/// Base of scene objects and components: a name, an id and a liveness record for Ref.
class Object {
  public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return id_; }

    /// True once Destroy was called; the object itself goes at the end of the frame, and every Ref to it
    /// reads as empty from then on.
    bool IsDestroyPending() const { return destroyPending_; }

    const std::shared_ptr<detail::Life>& life() const { return life_; }

  protected:
    void MarkDestroyPending() { destroyPending_ = true; }

  private:
    friend class World;
    std::string name_;
    int id_;
    bool destroyPending_ = false;
    std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
