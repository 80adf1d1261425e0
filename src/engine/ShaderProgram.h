#pragma once

#include <span>

#include "engine/Vector2.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;

/// One mesh draw handed to a shader program: the mesh's vertices already in target pixel coordinates
/// (x right, y up, pixel (i, j) covering [i, i + 1) × [j, j + 1)).
struct DrawCall {
    RenderTexture& target;
    const Mesh& mesh;
    std::span<const Vector2> pixelVertices;
    const Material& material;
};

/// A shader's program on the CPU device: one call per draw, never per pixel.
class ShaderProgram {
  public:
    virtual ~ShaderProgram() = default;
    virtual void Draw(const DrawCall& call) const = 0;
};

}  // namespace engine
