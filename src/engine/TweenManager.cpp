/*
 * Holds the tweens of a world and steps them once per frame in the AfterUpdate phase. Finished or
 * killed tweens stay in the list until the end of a step, so the calls by target and the counts
 * skip those that are done.
 */
#include "engine/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/PerWorld.h"
#include "engine/Time.h"

namespace engine {

TweenManager& TweenManager::Current() {
    return PerWorld<TweenManager>::Current(FramePhase::AfterUpdate,
                                           [](TweenManager& manager) { manager.Step(Time::deltaTime()); });
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    tweens_.push_back(std::move(tween));
}

void TweenManager::Step(float dt) {
    // Callbacks may add or kill tweens: walk the tweens that existed when the step began.
    std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, not a reference: a callback that starts a tween may reallocate
        // the vector.
        std::shared_ptr<detail::TweenCore> tween = tweens_[i];
        tween->Advance(dt);
    }
    // Erased only after the walk, so the indices hold while callbacks run.
    std::erase_if(tweens_, [](const auto& tween) { return tween->done(); });
}

// Applies the action to tweens on target that are not done. Paused ones count too, so pausing
// twice returns the same number. The action must not add tweens, as the loop uses iterators.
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
