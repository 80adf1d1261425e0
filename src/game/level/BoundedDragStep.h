#pragma once

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {
class Camera;
class Collider2D;
class Transform;
}  // namespace engine

namespace game {

class GameAudio;

// What every bounded marker drag does in a fixed step while the finger is down: the finger's world
// point, and the marker's move toward its target (or toward the nearest point of the area when the
// target lies outside it) by a fraction of the way, with the colouring sound while it moves.
class BoundedDragStep {
  public:
    // The primary pointer at depth 0 through the camera; the raw screen point without one.
    static engine::Vector3 FingerWorldPosition(const engine::Camera* camera);
    // Moves the marker at z = 0 and returns where it now is. An unset area bounds nothing.
    static engine::Vector2 Move(engine::Transform& marker, const engine::Collider2D* area,
                                engine::Vector2 target, float dragSpeed, GameAudio* audio);
};

}  // namespace game
