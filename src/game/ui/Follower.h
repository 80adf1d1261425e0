#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"

namespace game {

// Swims its object along routes, one cubic Bezier curve each (the route's children 0 to 3 are the control
// points), back to where it started, and does it all again restartTime seconds later. A fish also turns
// to face where it goes and has its child collider on only while it swims.
class Follower : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Transform>> routes;
    float speedModifier = 0.5f;
    float restartTime = 6.0f;
    bool isFish = false;
    int routeToGo = 0;
    float tParam = 0.0f;
    engine::Vector2 objectPosition;
    engine::Vector2 startPosition;
    bool routeAllowed = false;

    Follower();
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void RoutesEnded();

  private:
    engine::Routine GoByTheRoute(int routeNumber);
    void FinishRoute();
    void SetFishCollider(bool enabled);
    void FaceTowards(engine::Vector2 next);
    void PlaceAtStart();
};

}  // namespace game
