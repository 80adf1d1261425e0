/*
 * Holds vertex data and tracks changes in two separate ways. Vertex changes mark the bounds stale,
 * and bounds() recomputes them when next asked; texture coordinates and colours take a new
 * attributesVersion instead. Triangles are checked against the vertices present at the time of the
 * call, so a refill sets vertices first.
 */
#include "engine/Mesh.h"

#include <algorithm>

#include "engine/ChangeNumber.h"
#include "engine/Debug.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    boundsStale_ = true;
}

void Mesh::AssignVertices(std::span<const Vector3> vertices) {
    vertices_.assign(vertices.begin(), vertices.end());
    boundsStale_ = true;
}

void Mesh::SetUv(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    AttributesChanged();
}

void Mesh::AssignUv(std::span<const Vector2> uv) {
    uv_.assign(uv.begin(), uv.end());
    AttributesChanged();
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    AttributesChanged();
}

void Mesh::AssignColors(std::span<const Color> colors) {
    colors_.assign(colors.begin(), colors.end());
    AttributesChanged();
}

void Mesh::AttributesChanged() {
    attributesVersion_ = NextChangeNumber();
}

std::string Mesh::TrianglesFault(std::span<const int> triangles) const {
    if (triangles.size() % 3 != 0) {
        return "Mesh \"" + name + "\": the triangle list length " + std::to_string(triangles.size()) +
               " is not a multiple of 3";
    }
    const int count = static_cast<int>(vertices_.size());
    // With 4 vertices, indices 0 to 3 pass, and the first one outside that range is named in the
    // message. An empty list passes both checks.
    auto bad =
        std::find_if(triangles.begin(), triangles.end(), [count](int i) { return i < 0 || i >= count; });
    if (bad != triangles.end()) {
        return "Mesh \"" + name + "\": triangle index " + std::to_string(*bad) + " is out of range (" +
               std::to_string(count) + " vertices)";
    }
    return {};
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (std::string fault = TrianglesFault(triangles); !fault.empty()) {
        Debug::LogError(fault);
        // A refused list leaves the previous triangles in place.
        return;
    }
    triangles_ = std::move(triangles);
}

void Mesh::AssignTriangles(std::span<const int> triangles) {
    if (std::string fault = TrianglesFault(triangles); !fault.empty()) {
        Debug::LogError(fault);
        return;
    }
    triangles_.assign(triangles.begin(), triangles.end());
}

const Bounds& Mesh::bounds() const {
    if (boundsStale_)
        UpdateBounds();
    return bounds_;
}

// Recomputes even when the bounds are not marked stale. This matters for a span kept from
// EditVertices: writes made after bounds() was read do not set the mark again.
void Mesh::RecalculateBounds() {
    UpdateBounds();
}

void Mesh::UpdateBounds() const {
    boundsStale_ = false;
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from the first vertex so that the origin is not pulled into the box: (1, 2, 0) and
    // (3, -1, 0) give (1, -1, 0) to (3, 2, 0).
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
        // Swapping with an empty temporary hands it the old storage to free; clear() would keep
        // the capacity.
        std::vector<Vector3>().swap(vertices_);
        std::vector<Vector2>().swap(uv_);
        std::vector<Color>().swap(colors_);
        std::vector<int>().swap(triangles_);
    }
    bounds_ = {};
    boundsStale_ = false;
    AttributesChanged();
}

}  // namespace engine
