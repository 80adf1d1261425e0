/*
 * Builds one quad with corners, texture coordinates and colours in the same order, so equal
 * indices describe the same corner; size (2, 1) with offset (1, 0.5) centres it on the origin, x
 * from −1 to 1.
 */
#include "game/scratch/MeshGenerator.h"

#include <memory>

namespace game {

using engine::Color;
using engine::Vector3;

engine::MeshPtr MeshGenerator::GenerateQuad(Vector3 size, Vector3 offset) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{0 - offset.x, size.y - offset.y, -offset.z},
                       {size.x - offset.x, size.y - offset.y, -offset.z},
                       {size.x - offset.x, -offset.y, -offset.z},
                       {-offset.x, -offset.y, -offset.z}});
    mesh->SetUv({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    mesh->SetColors({Color::white(), Color::white(), Color::white(), Color::white()});
    return mesh;
}

}  // namespace game
