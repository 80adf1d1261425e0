#pragma once

#include <memory>
#include <vector>

#include "engine/World.h"

namespace engine {

/// One T per world (the tween manager, the asset loader), made on first use and stepped by the world's
/// frame at a fixed phase. The world owns it through that frame hook, so it ends with the world; the
/// weak links here only find it again.
template <typename T>
class PerWorld {
  public:
    template <typename Tick>
    static T& Current(FramePhase phase, Tick tick) {
        World& world = World::Current();
        auto& registry = Registry();
        std::erase_if(registry, [](const Entry& entry) { return entry.instance.expired(); });
        for (const auto& entry : registry) {
            if (entry.world == &world)
                return *entry.instance.lock();
        }
        auto instance = std::make_shared<T>();
        world.AddSystem(phase, [instance, tick] { tick(*instance); });
        registry.push_back({&world, instance});
        return *instance;
    }

  private:
    struct Entry {
        const World* world;
        std::weak_ptr<T> instance;
    };
    static std::vector<Entry>& Registry() {
        static std::vector<Entry> registry;
        return registry;
    }
};

}  // namespace engine
