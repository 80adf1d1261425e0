#pragma once

#include "engine/Collider2D.h"

namespace engine {

/// One or more closed paths in local space. Paths combine by the even-odd rule: separate paths make
/// separate islands, a path inside another cuts a hole.
class PolygonCollider2D : public Collider2D {
  public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    /// Extra paths start empty; dropping paths removes the last ones.
    void SetPathCount(int count);
    /// A copy of the path; out-of-range indices give an empty path and an error in the log.
    Polygon2D::Path GetPath(int index) const;
    /// Grows the path count as needed; negative indices are refused with an error.
    void SetPath(int index, Polygon2D::Path points);
    /// The first path.
    Polygon2D::Path points() const { return GetPath(0); }
    void SetPoints(Polygon2D::Path points) { SetPath(0, std::move(points)); }
    int GetTotalPointCount() const;

  protected:
    std::vector<Polygon2D::Path> WorldPaths() const override;

  private:
    std::vector<Polygon2D::Path> paths_;
};

}  // namespace engine
