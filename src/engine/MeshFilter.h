#pragma once

#include "engine/Component.h"
#include "engine/Mesh.h"

namespace engine {

/// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
  public:
    const MeshPtr& sharedMesh() const { return mesh_; }
    void SetSharedMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }
    /// The mesh, made empty on first use when there is none yet.
    const MeshPtr& mesh();
    void SetMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }

  private:
    MeshPtr mesh_;
};

}  // namespace engine
