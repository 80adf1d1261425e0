#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace engine {
class Camera;
class ParticleSystem;
class SplineFollower;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BoundingDragPositionType;
class Pen;

// The drawing tool on the picture: skin, nib, tilt with its screen position, press animation, tint,
// and the progress check that reveals the stroke's end point.
class Marker : public engine::Behaviour {
  public:
    engine::Ref<Pen> pen;
    engine::Ref<BoundingDragPositionType> dragBound;
    engine::Ref<engine::SplineFollower> splineFollower;
    engine::Ref<engine::SpriteRenderer> nibSprite;
    // Parts tinted with the chosen colour.
    std::vector<engine::Ref<engine::SpriteRenderer>> markerSprites;
    // Nib images: tilted on the right half of the screen, on the left half, and just lifted.
    engine::SpritePtr nibLeft;
    engine::SpritePtr nibRight;
    engine::SpritePtr nibMid;
    // The body that is pressed and lifted; its children after the first are the skins.
    engine::Ref<engine::Transform> pivot;
    bool isPercentChecking = false;
    // One-shot requests for the press and lift animations, consumed on the next fixed step.
    bool isPressDown = false;
    bool isPressUp = false;
    bool noNibChange = false;
    float percent = 0.0f;
    // Stroke line width while this marker draws; -1 keeps the level's default.
    float lineWidth = -1.0f;
    // Skin objects, from the second child of pivot on.
    std::vector<engine::Ref<engine::GameObject>> markers;
    engine::Ref<engine::ParticleSystem> particle;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void SetMarker(int index);
    // The stored skin choice when this marker has that skin; otherwise the default skin, logged.
    int StoredSkin() const;
    void SetMarkerColor(engine::Color color);
    void SetOnEndReachedDelegate(std::function<void(double)> action);
    void SetBoundCollider(engine::GameObject& object);

  private:
    void CheckPercent();
    void TiltUpdate();
    void PressUpdate();
    void SetNib(const engine::SpritePtr& sprite);

    engine::Ref<engine::Transform> self;
    engine::Ref<engine::Camera> mainCamera;
};

}  // namespace game
