#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Camera;
class Collider2D;
}  // namespace engine

namespace game {

class Marker;

// The mega picture's marker drag: the marker follows the finger with the offset it had when the finger
// went down, inside the current part's area.
class MegaDrag : public engine::Behaviour {
  public:
    // The current part's area; unset lets the marker go anywhere.
    engine::Ref<engine::Collider2D> boundingCollider;
    bool isDragable = false;
    bool isAllowed = true;
    float dragSpeed = 0.3f;
    engine::Vector3 offset;
    engine::Vector3 lastPos;

    void Start() override;
    void FixedUpdate() override;

  private:
    void StopDrag();

    engine::Ref<Marker> marker;
    engine::Ref<engine::Camera> mainCamera;
};

}  // namespace game
