/*
 * Builds one mesh from a list of rectangles, with four vertices and two triangles for each, so
 * that tests can draw known shapes. The quads share one mesh, one colour and z 0.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Mesh.h"
#include "engine/Rect.h"

namespace testsupport {

// One quad per rectangle, laid out as the scratch renderer lays its brush quads.
inline std::shared_ptr<engine::Mesh> QuadMesh(const std::vector<engine::Rect>& rects,
                                              engine::Color color = engine::Color::white()) {
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<engine::Vector3> v;
    std::vector<engine::Vector2> uv;
    std::vector<int> t;
    for (const engine::Rect& r : rects) {
        // Index of this quad's first vertex: the second rectangle starts at 4 and gets triangles
        // 4, 5, 6 and 6, 7, 4.
        int k = static_cast<int>(v.size());
        v.insert(v.end(), {{r.xMin(), r.yMax(), 0},
                           {r.xMax(), r.yMax(), 0},
                           {r.xMax(), r.yMin(), 0},
                           {r.xMin(), r.yMin(), 0}});
        uv.insert(uv.end(), {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
        t.insert(t.end(), {k, k + 1, k + 2, k + 2, k + 3, k});
    }
    // Sized from v, so this has to come before v is moved away.
    mesh->SetColors(std::vector<engine::Color>(v.size(), color));
    mesh->SetVertices(std::move(v));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(t));
    return mesh;
}

}  // namespace testsupport
