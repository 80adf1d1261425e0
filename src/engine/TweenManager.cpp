#include "engine/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

namespace {

// Each world owns its manager through the frame hook; these weak links only find it again,
// and expire with the world.
struct WorldManager {
    const World* world;
    std::weak_ptr<TweenManager> manager;
};
std::vector<WorldManager>& Registry() {
    static std::vector<WorldManager> registry;
    return registry;
}

}  // namespace

TweenManager& TweenManager::Current() {
    World& world = World::Current();
    auto& registry = Registry();
    std::erase_if(registry, [](const WorldManager& entry) { return entry.manager.expired(); });
    for (const auto& entry : registry) {
        if (entry.world == &world)
            return *entry.manager.lock();
    }
    auto manager = std::make_shared<TweenManager>();
    world.AddSystem(FramePhase::AfterUpdate, [manager] { manager->Step(Time::deltaTime()); });
    registry.push_back({&world, manager});
    return *manager;
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    tweens_.push_back(std::move(tween));
}

void TweenManager::Step(float dt) {
    // Callbacks may add or kill tweens: walk the tweens that existed when the step began.
    std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> tween = tweens_[i];
        tween->Advance(dt);
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->done(); });
}

template <typename Action>
int TweenManager::ForEachOn(const Object& target, Action action) const {
    int touched = 0;
    for (const auto& tween : tweens_) {
        if (tween->done() || !tween->IsOn(target))
            continue;
        action(*tween);
        ++touched;
    }
    return touched;
}

int TweenManager::Kill(const Object& target) {
    return ForEachOn(target, [](detail::TweenCore& tween) { tween.Kill(); });
}

int TweenManager::Pause(const Object& target) {
    return ForEachOn(target, [](detail::TweenCore& tween) { tween.SetPaused(true); });
}

int TweenManager::Play(const Object& target) {
    return ForEachOn(target, [](detail::TweenCore& tween) { tween.SetPaused(false); });
}

int TweenManager::CountOf(const Object& target) const {
    return ForEachOn(target, [](const detail::TweenCore&) {});
}

std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return !tween->done(); }));
}

}  // namespace engine
