#pragma once

#include "engine/Renderer.h"

namespace engine {

class MeshFilter;

/// Draws the mesh of the MeshFilter on its object with its material.
class MeshRenderer : public Renderer {
  public:
    Kind kind() const override { return Kind::Mesh; }
    MeshFilter* filter() const;
    Bounds bounds() const override;
};

}  // namespace engine
