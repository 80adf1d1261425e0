/*
 * Registers the tick once per world, using a weak token to tell whether that registration still
 * exists.
 */
#include "engine/SystemSlot.h"

namespace engine {

void SystemSlot::EnsureRegistered() {
    World& world = World::Current();
    if (world_ == &world && !token_.expired())
        return;
    auto token = std::make_shared<int>(0);
    token_ = token;
    world_ = &world;
    // The lambda keeps the token alive, so token_ expires once the world's stored copies are gone.
    world.AddSystem(phase_, [tick = tick_, token] { tick(); });
}

}  // namespace engine
