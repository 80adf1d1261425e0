#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace game {

// What strokes, markers and palette buttons need from a level's stroke controller. The main-mode
// LevelManager derives from it; the mask-mode controller derives from it too and registers itself as
// maskMode, so the shared pieces reach it without depending on the mask mode.
class StrokeController : public engine::Behaviour {
  public:
    static inline engine::Ref<StrokeController> maskMode;

    // Sprites that mark the start and the end of the current stroke; either may be absent.
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    // Praise effect shown where a stroke ends.
    engine::Ref<engine::GameObject> compliment;
    // Parent of the picture's sprites; finished strokes move under it.
    engine::Ref<engine::GameObject> spriteCardsParent;

    // The current stroke is finished: advance.
    virtual void NextStroke() = 0;
    // A palette colour was chosen: colour the current group with it and start watching its progress.
    virtual void ColorChosen(engine::Color color) = 0;

    void StartPointState(bool state);
    void EndPointState(bool state);
    void StartPointPosition(engine::Vector3 position);
    void EndPointPosition(engine::Vector3 position);
};

}  // namespace game
