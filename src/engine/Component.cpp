/*
 * Forwards to the owning object, so gameObject_ must be set before any of these calls.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(const std::string& tag) const {
    return gameObject_->CompareTag(tag);
}

}  // namespace engine
