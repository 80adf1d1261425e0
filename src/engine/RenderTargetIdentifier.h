#pragma once

#include <memory>

#include "engine/RenderTexture.h"

namespace engine {

/// Names a render target in command buffers without keeping it alive.
class RenderTargetIdentifier {
  public:
    RenderTargetIdentifier() = default;
    RenderTargetIdentifier(const std::shared_ptr<RenderTexture>& target) : target_(target) {}  // NOLINT

    std::shared_ptr<RenderTexture> Resolve() const { return target_.lock(); }

  private:
    std::weak_ptr<RenderTexture> target_;
};

}  // namespace engine
