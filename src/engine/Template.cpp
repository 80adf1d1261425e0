/*
 * Runs the template's builder between the current world's BeginBuild and EndBuild, and hands back
 * the root as a pointer.
 */
#include "engine/Template.h"

#include "engine/Debug.h"
#include "engine/World.h"

namespace engine {

GameObject* Instantiate(const Template& original, Transform* parent) {
    if (!original.builder_) {
        Debug::LogError("The object you want to instantiate is null.");
        return nullptr;
    }
    World& world = World::Current();
    world.BeginBuild();
    GameObject& root = original.builder_(parent);
    world.EndBuild();
    return &root;
}

}  // namespace engine
