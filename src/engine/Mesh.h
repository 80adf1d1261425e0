#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

/// Triangles over vertices with texture coordinates and colours. The bounds follow the vertices when next
/// asked for; triangles must index existing vertices, else they are refused with an error. The Assign
/// forms copy into the mesh's own storage, so a mesh refilled every frame stops allocating. Positions are
/// in the local space of whatever draws the mesh.
class Mesh {
  public:
    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    void AssignVertices(std::span<const Vector3> vertices);
    /// The vertices to rewrite in place; their number stays.
    std::span<Vector3> EditVertices() {
        boundsStale_ = true;
        return vertices_;
    }
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUv(std::vector<Vector2> uv);
    void AssignUv(std::span<const Vector2> uv);
    /// Missing colours read as white.
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors);
    void AssignColors(std::span<const Color> colors);
    /// Moves on whenever the texture coordinates or the colours may have changed; no two meshes with
    /// different ones share a value, so a draw can keep what it worked out from them.
    std::uint64_t attributesVersion() const { return attributesVersion_; }
    const std::vector<int>& triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> triangles);
    void AssignTriangles(std::span<const int> triangles);

    const Bounds& bounds() const;
    void RecalculateBounds();

    /// Removes all data; with keepVertexLayout the storage is kept for the next fill.
    void Clear(bool keepVertexLayout = true);

  private:
    // The reason triangles are refused, or empty when every index names a vertex.
    std::string TrianglesFault(std::span<const int> triangles) const;
    void AttributesChanged();
    void UpdateBounds() const;

    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    mutable Bounds bounds_;
    mutable bool boundsStale_ = false;
    std::uint64_t attributesVersion_ = 0;  // every new mesh's empty attributes
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
