#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/Color.h"
#include "engine/Material.h"
#include "engine/Matrix4x4.h"
#include "engine/Mesh.h"
#include "engine/RenderTargetIdentifier.h"

namespace engine {

/// A list of draw commands recorded first and executed at once by Graphics::ExecuteCommandBuffer.
/// Meshes, materials and textures are shared, not copied: they are read at execution, not at recording,
/// and the buffer keeps them alive until it is cleared.
class CommandBuffer {
  public:
    explicit CommandBuffer(std::string name = {}) : name(std::move(name)) {}

    std::string name;

    struct SetTarget {
        RenderTargetIdentifier target;
    };
    struct ClearTarget {
        bool clearDepth;
        bool clearColor;
        Color color;
        Color32 stored;  // color as the target stores it, worked out once when recorded
    };
    struct DrawMeshCommand {
        MeshPtr mesh;
        Matrix4x4 matrix;
        MaterialPtr material;
    };
    struct BlitCommand {
        TexturePtr source;
        RenderTargetIdentifier target;
    };
    using Command = std::variant<SetTarget, ClearTarget, DrawMeshCommand, BlitCommand>;

    void SetRenderTarget(const RenderTargetIdentifier& target) { commands_.emplace_back(SetTarget{target}); }
    void ClearRenderTarget(bool clearDepth, bool clearColor, Color color) {
        commands_.emplace_back(ClearTarget{clearDepth, clearColor, color, Color32::From(color)});
    }
    void DrawMesh(MeshPtr mesh, const Matrix4x4& matrix, MaterialPtr material) {
        commands_.emplace_back(DrawMeshCommand{std::move(mesh), matrix, std::move(material)});
    }
    /// Copies source over the whole target, stretched.
    void Blit(TexturePtr source, const RenderTargetIdentifier& target) {
        commands_.emplace_back(BlitCommand{std::move(source), target});
    }
    void Clear() { commands_.clear(); }
    /// Frees the recorded commands and their storage.
    void Release() { std::vector<Command>().swap(commands_); }

    const std::vector<Command>& commands() const { return commands_; }
    int sizeInCommands() const { return static_cast<int>(commands_.size()); }

  private:
    std::vector<Command> commands_;
};

}  // namespace engine
