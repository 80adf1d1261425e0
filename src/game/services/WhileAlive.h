#pragma once

#include <functional>

#include "engine/Ref.h"
#include "game/services/Services.h"

namespace game {

// A service callback that runs step (a member function or a callable taking the component
// first) only while the component is alive; whatever it throws stays inside.
template <typename T, typename Step>
auto WhileAlive(T& component, Step step) {
    return [self = engine::Ref<T>(component), step](auto&&... args) {
        if (!self)
            return;
        Services::Call([&] { std::invoke(step, *self.get(), args...); });
    };
}

}  // namespace game
