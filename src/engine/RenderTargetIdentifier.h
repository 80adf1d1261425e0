#pragma once

#include <memory>

#include "engine/RenderTexture.h"

namespace engine {

/// Names a render target in command buffers without keeping it alive.
class RenderTargetIdentifier {
  public:
    RenderTargetIdentifier() = default;
    RenderTargetIdentifier(const std::shared_ptr<RenderTexture>& target)  // NOLINT
        : target_(target), identity_(target.get()) {}

    std::shared_ptr<RenderTexture> Resolve() const { return target_.lock(); }
    /// The target while it lives, without taking a share: for use while nothing can release it.
    RenderTexture* Peek() const { return target_.expired() ? nullptr : identity_; }

  private:
    std::weak_ptr<RenderTexture> target_;
    RenderTexture* identity_ = nullptr;
};

}  // namespace engine
