#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {
class Camera;
class Collider2D;
}  // namespace engine

namespace game {

class GameAudio;
class MaskUIManager;
class Marker;
class UIManager;

// Colouring-phase drag: the marker follows the finger with an offset but stays inside a collider.
class BoundingDragPositionType : public engine::Behaviour {
  public:
    engine::Ref<engine::Collider2D> boundingCollider;
    // A drag is in progress.
    bool isDragable = false;
    // Fraction of the remaining distance covered per fixed step.
    float dragSpeed = 0.3f;
    engine::Vector3 offset;
    engine::Vector3 firstPos;
    engine::Vector2 tempVector;
    engine::Vector3 lastPos;
    engine::Ref<Marker> marker;
    engine::Ref<GameAudio> gameAudio;
    engine::Ref<UIManager> uiManager;
    engine::Ref<MaskUIManager> maskUIManager;
    engine::Ref<engine::Camera> mainCamera;

    void Start() override;
    void FixedUpdate() override;

  private:
    bool IsBlocked() const;
    engine::Vector3 FingerWorldPosition() const;
    void DragStep();
};

}  // namespace game
