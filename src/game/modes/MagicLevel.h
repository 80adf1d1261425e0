#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace engine {
class Collider2D;
}

namespace game {

class MagicPaintItem;

// One magic picture of the "GameMagic" scene, placed there inactive until it is chosen.
class MagicLevel : public engine::Behaviour {
  public:
    static constexpr float kFinalStateSeconds = 0.5f;

    // The marker object; it carries the MagicDrag.
    engine::Ref<engine::Transform> pointer;
    engine::Ref<MagicPaintItem> paintItem;
    // The area inside which the marker may be dragged.
    engine::Ref<engine::Collider2D> boundingCollider;
    // Stamps to lay before the picture can be confirmed.
    int checkCount = 0;
    // The picture's name, under which the finished picture is kept.
    std::string pictureName;
    engine::Vector3 finalPosition;
    float finalScale = 1.0f;

    void Start() override;

    // Glides and scales the picture to its final place.
    void SetToFinalState();
};

}  // namespace game
