#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Camera;
class Collider2D;
}  // namespace engine

namespace game {

class GameAudio;
class Marker;

// The marker drag of a magic picture: the marker follows the finger with an offset, held inside the
// picture's area, and stands still (counting as lifted) while any of objectsToCheck is shown.
class MagicDrag : public engine::Behaviour {
  public:
    // May be unset: the marker then goes wherever the finger leads.
    engine::Ref<engine::Collider2D> boundingCollider;
    std::vector<engine::Ref<engine::GameObject>> objectsToCheck;
    // A drag is in progress.
    bool isDragable = false;
    bool isAllowed = true;
    // Fraction of the remaining distance covered per fixed step.
    float dragSpeed = 0.3f;
    engine::Vector3 offset;
    engine::Vector3 lastPos;

    void Start() override;
    void FixedUpdate() override;

  private:
    bool IsSuspended() const;
    void Release();

    engine::Ref<Marker> marker;
    engine::Ref<GameAudio> gameAudio;
    engine::Ref<engine::Camera> mainCamera;
};

}  // namespace game
