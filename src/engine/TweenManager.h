#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/TweenCore.h"

namespace engine {

/// The running tweens of one world, stepped after Update and the deferred calls of every frame.
class TweenManager {
  public:
    /// The manager of the current world, made (and hooked into its frame) on first use.
    static TweenManager& Current();

    /// Takes shared ownership; the manager drops the tween once it is done.
    void Add(std::shared_ptr<detail::TweenCore> tween);
    /// dt in seconds of game time; the frame calls it.
    void Step(float dt);

    /// Each returns how many running tweens on target it touched.
    int Kill(const Object& target);
    int Pause(const Object& target);
    int Play(const Object& target);
    int CountOf(const Object& target) const;
    std::size_t activeCount() const;

  private:
    template <typename Action>
    int ForEachOn(const Object& target, Action action) const;

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace engine
