#pragma once

#include <memory>

#include "engine/CommandBuffer.h"

namespace engine {

/// Entry point of the CPU graphics device. Main thread only; the targets are written in place.
class Graphics {
  public:
    /// Runs the commands in order, at once. Draws start on RenderTexture::active() until a
    /// SetRenderTarget; the active texture itself is left as it was.
    static void ExecuteCommandBuffer(const CommandBuffer& buffer);
    /// Copies source over the whole target, stretched with nearest sampling; texture images give
    /// their red channel, the mask channel.
    static void Blit(const TexturePtr& source, const std::shared_ptr<RenderTexture>& target);
    /// Draws the mesh with the material into target under the current GL projection.
    static void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, const Material& material,
                            RenderTexture& target);
};

}  // namespace engine
