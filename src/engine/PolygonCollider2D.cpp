/*
 * Stores the collider's paths in local space and converts them to world space on request. Path
 * access by index is checked against the current count, and writing past the end grows the list.
 */
#include "engine/PolygonCollider2D.h"

#include <algorithm>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace engine {

void PolygonCollider2D::SetPathCount(int count) {
    // A negative count is treated as 0, which removes all paths.
    paths_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

Polygon2D::Path PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) {
        Debug::LogError("PolygonCollider2D on \"" + gameObject().name() + "\": no path " +
                        std::to_string(index) + " (it has " + std::to_string(pathCount()) + ")");
        return {};
    }
    return paths_[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, Polygon2D::Path points) {
    if (index < 0) {
        Debug::LogError("PolygonCollider2D on \"" + gameObject().name() + "\": path index " +
                        std::to_string(index) + " is negative");
        return;
    }
    // With one path, SetPath(3, ...) makes the count 4 and leaves paths 1 and 2 empty.
    if (index >= pathCount())
        SetPathCount(index + 1);
    paths_[static_cast<std::size_t>(index)] = std::move(points);
}

int PolygonCollider2D::GetTotalPointCount() const {
    std::size_t total = 0;
    for (const Polygon2D::Path& path : paths_)
        total += path.size();
    return static_cast<int>(total);
}

std::vector<Polygon2D::Path> PolygonCollider2D::WorldPaths() const {
    std::vector<Polygon2D::Path> world;
    world.reserve(paths_.size());
    for (const Polygon2D::Path& path : paths_) {
        // Empty paths are carried over too, so a world path has the same index as its local one.
        Polygon2D::Path& out = world.emplace_back();
        out.reserve(path.size());
        for (Vector2 p : path)
            out.push_back(ToWorld(p));
    }
    return world;
}

}  // namespace engine
