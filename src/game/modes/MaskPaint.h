#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"

namespace game {

// Lays mask stamps from a fixed pool along the pointer's path while the player holds the screen.
class MaskPaint : public engine::Behaviour {
  public:
    // The point that lays stamps (the colouring marker's pivot); unset while nothing may be stamped.
    engine::Ref<engine::Transform> pointer;
    // Pre-made stamps, each with a MaskSprite, all inactive at rest.
    std::vector<engine::Ref<engine::GameObject>> maskPool;
    // Minimum pointer travel between two laying steps.
    float maskDistance = 1.0f;
    // Stamps laid since the last reset.
    int maskCounter = 0;
    // One stamp per step at the pointer instead of filling the travelled segment.
    bool useNewMask = false;
    engine::Vector2 pointPos;
    engine::Vector2 lastPos{0.0f, 1.0f};
    int countToSpawn = 1;
    // Spacing used to count the stamps of a segment.
    float lineDiviser = 0.2f;
    std::vector<engine::Vector2> points;

    void Start() override;
    void FixedUpdate() override;

    void GetSpawnCount();
    void SpawnMask();
    void SpawnMask2();
    void ResetPool();

  private:
    void Lay(engine::GameObject& stamp, engine::Vector2 position);
};

}  // namespace game
