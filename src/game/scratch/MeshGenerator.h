#pragma once

#include "engine/Mesh.h"
#include "engine/Vector3.h"

namespace game {

// Builds the quads the scratch renderer and the erase progress draw with.
class MeshGenerator {
  public:
    // Four vertices from (−ox, sy − oy) clockwise to (−ox, −oy), all at z = −oz, texture coordinates
    // (0, 1), (1, 1), (1, 0), (0, 0), triangles 0 1 2 and 2 3 0, white colours. size.z is not used.
    static engine::MeshPtr GenerateQuad(engine::Vector3 size, engine::Vector3 offset);
};

}  // namespace game
