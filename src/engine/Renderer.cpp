/*
 * Tracks whether a renderer's material is shared or its own, and turns local rectangles into world
 * boxes.
 */
#include "engine/Renderer.h"

#include "engine/Transform.h"

namespace engine {

void Renderer::SetSharedMaterial(MaterialPtr material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

const MaterialPtr& Renderer::material() {
    // Copies only once: the flag makes later calls return the same material, and SetSharedMaterial
    // clears it again. A null material stays null.
    if (material_ && !ownsMaterial_) {
        material_ = std::make_shared<Material>(*material_);
        ownsMaterial_ = true;
    }
    return material_;
}

void Renderer::SetMaterial(MaterialPtr material) {
    material_ = std::move(material);
    ownsMaterial_ = material_ != nullptr;
}

Bounds Renderer::WorldBounds(const Transform& transform, Vector2 localMin, Vector2 localMax) {
    const Vector3 corners[] = {{localMin.x, localMin.y, 0.0f},
                               {localMax.x, localMin.y, 0.0f},
                               {localMin.x, localMax.y, 0.0f},
                               {localMax.x, localMax.y, 0.0f}};
    Vector3 first = transform.TransformPoint(corners[0]);
    Bounds box(first, Vector3::zero());
    // Rotation can make any corner the outermost one, so all four are transformed.
    for (const Vector3& corner : corners)
        box.Encapsulate(transform.TransformPoint(corner));
    return box;
}

}  // namespace engine
