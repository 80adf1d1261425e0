#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace scenetest {

// The first object of that name below root, depth first.
inline engine::Transform* FindNamed(const engine::Transform& root, const std::string& name) {
    for (engine::Transform* child : root.children()) {
        if (child->gameObject().name() == name)
            return child;
        if (engine::Transform* found = FindNamed(*child, name))
            return found;
    }
    return nullptr;
}

}  // namespace scenetest
