#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

/// Triangles over vertices with texture coordinates and colours. Setting the vertices recomputes the
/// bounds; triangles must index existing vertices, else they are refused with an error. Positions are in
/// the local space of whatever draws the mesh.
class Mesh {
  public:
    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUv(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    /// Missing colours read as white.
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }
    const std::vector<int>& triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> triangles);

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();

    /// Removes all data; with keepVertexLayout the storage is kept for the next fill.
    void Clear(bool keepVertexLayout = true);

  private:
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    Bounds bounds_;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
