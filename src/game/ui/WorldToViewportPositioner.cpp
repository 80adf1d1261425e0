/*
 * Converts between viewport and world coordinates through the main camera, so that the stored
 * viewport point decides where the object stands; without a main camera nothing moves.
 */
#include "game/ui/WorldToViewportPositioner.h"

#include "engine/Camera.h"
#include "engine/Transform.h"

namespace game {

void WorldToViewportPositioner::OnEnable() {
    Snap();
}

void WorldToViewportPositioner::Snap() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return;
    engine::Vector3 world = camera->ViewportToWorldPoint({viewportPosition.x, viewportPosition.y, 0.0f});
    // Keeps only x and y, so the object ends at z = 0.
    transform().SetPosition({world.x, world.y, 0.0f});
}

void WorldToViewportPositioner::UpdatePositions() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return;
    engine::Vector3 viewport = camera->WorldToViewportPoint(transform().position());
    viewportPosition = {viewport.x, viewport.y};
    Snap();
}

}  // namespace game
