#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

#include "engine/Object.h"

namespace engine {

[[noreturn]] void RefAccessFault(const char* what);

/// A weak reference to an object or component: reads as empty once its target is destroyed.
/// Test it for presence before use; dereferencing an empty Ref is a programming fault.
template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit, like a pointer
    Ref(T* target) : ptr_(target), life_(target ? target->life() : nullptr) {}  // NOLINT
    Ref(T& target) : Ref(&target) {}                                            // NOLINT

    template <typename U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : ptr_(other.get()), life_(other.get() ? other.get()->life() : nullptr) {}  // NOLINT

    T* get() const { return life_ && life_->target ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }

    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    T* checked() const {
        T* target = get();
        if (!target)
            RefAccessFault(typeid(T).name());
        return target;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
