#include "engine/Mesh.h"

#include <algorithm>

#include "engine/Debug.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Mesh \"" + name + "\": the triangle list length " +
                        std::to_string(triangles.size()) + " is not a multiple of 3");
        return;
    }
    const int count = static_cast<int>(vertices_.size());
    auto bad =
        std::find_if(triangles.begin(), triangles.end(), [count](int i) { return i < 0 || i >= count; });
    if (bad != triangles.end()) {
        Debug::LogError("Mesh \"" + name + "\": triangle index " + std::to_string(*bad) +
                        " is out of range (" + std::to_string(count) + " vertices)");
        return;
    }
    triangles_ = std::move(triangles);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    Vector3 lo = vertices_.front(), hi = lo;
    for (const Vector3& v : vertices_) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::Clear(bool keepVertexLayout) {
    if (keepVertexLayout) {
        vertices_.clear();
        uv_.clear();
        colors_.clear();
        triangles_.clear();
    } else {
        std::vector<Vector3>().swap(vertices_);
        std::vector<Vector2>().swap(uv_);
        std::vector<Color>().swap(colors_);
        std::vector<int>().swap(triangles_);
    }
    bounds_ = {};
}

}  // namespace engine
