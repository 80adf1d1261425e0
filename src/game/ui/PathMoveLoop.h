#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace game {

// Moves objectToMove round a closed list of world points for ever: at a steady speed in world units per
// second (MoveTowards), or along arcs about the world origin at speed segments per second (Slerp).
class PathMoveLoop : public engine::Behaviour {
  public:
    enum class Movement { MoveTowards = 0, Slerp = 1 };

    bool usePointsDirectly = false;
    std::vector<engine::Ref<engine::Transform>> locationTransforms;
    engine::Ref<engine::Transform> objectToMove;
    std::vector<engine::Vector3> points;
    float speed = 0.0f;
    Movement movement = Movement::MoveTowards;
    bool startMove = false;
    float current = 0.0f;
    int currentIndex = 0;
    int nextIndex = 0;

    void OnEnable() override;
    void Update() override;
};

}  // namespace game
