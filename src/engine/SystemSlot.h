#pragma once

#include <functional>
#include <memory>

#include "engine/World.h"

namespace engine {

/// A frame system that an engine service registers in the current world on first use, once per world.
/// The registration dies with its world, so a later world (even at the same address) registers afresh.
class SystemSlot {
  public:
    SystemSlot(FramePhase phase, std::function<void()> tick) : phase_(phase), tick_(std::move(tick)) {}

    void EnsureRegistered();

  private:
    FramePhase phase_;
    std::function<void()> tick_;
    World* world_ = nullptr;
    std::weak_ptr<int> token_;
};

}  // namespace engine
