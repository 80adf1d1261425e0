/*
 * Finds the mesh through the object's MeshFilter on each call and turns its local box into a world
 * box, passing on only the x and y corners.
 */
#include "engine/MeshRenderer.h"

#include "engine/GameObject.h"
#include "engine/MeshFilter.h"

namespace engine {

MeshFilter* MeshRenderer::filter() const {
    return GetComponent<MeshFilter>();
}

Bounds MeshRenderer::bounds() const {
    MeshFilter* meshFilter = filter();
    // Reads sharedMesh(), since mesh() would create one just to measure it.
    if (!meshFilter || !meshFilter->sharedMesh())
        return Bounds(transform().position(), Vector3::zero());
    const Bounds& local = meshFilter->sharedMesh()->bounds();
    Vector3 lo = local.min(), hi = local.max();
    return WorldBounds(transform(), {lo.x, lo.y}, {hi.x, hi.y});
}

}  // namespace engine
