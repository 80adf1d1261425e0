/*
 * Creates the mesh only when mesh() is called; sharedMesh() may return null.
 */
#include "engine/MeshFilter.h"

namespace engine {

const MeshPtr& MeshFilter::mesh() {
    if (!mesh_)
        mesh_ = std::make_shared<Mesh>();
    return mesh_;
}

}  // namespace engine
