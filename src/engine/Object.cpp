/*
 * Gives each object the next id and a shared life record, whose target the destructor clears.
 */
#include "engine/Object.h"

namespace engine {

namespace {
int nextInstanceId = 1;
}

Object::Object(std::string name)
    : name_(std::move(name)), id_(nextInstanceId++), life_(std::make_shared<detail::Life>()) {
    life_->target = this;
}

Object::~Object() {
    life_->target = nullptr;
}

}  // namespace engine
