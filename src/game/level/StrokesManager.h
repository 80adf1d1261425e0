#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class SplineComputer;
}

namespace game {

class LevelManager;
class StrokeController;

// One outline stroke: its guide and finished sprites, the path its marker follows and its mask.
class StrokesManager : public engine::Behaviour {
  public:
    // The stroke as it looks before it is drawn; also what the camera focuses on.
    engine::Ref<engine::GameObject> beforeStroke;
    // The finished stroke; its collider bounds the marker's drag.
    engine::Ref<engine::GameObject> afterStroke;
    // Control point 0 is the start, the last one the end.
    engine::Ref<engine::SplineComputer> spline;
    engine::Ref<engine::GameObject> maskObject;
    int beforeSort = 20;
    int afterSort = 21;
    engine::Ref<LevelManager> levelManager;
    engine::Ref<StrokeController> maskLevelManager;

    void Start() override;

    // End-reached callback of the marker's follower; the percent is not used.
    void OnComplete(double percent);
    // The finished sprite shows instead of the guide.
    void ShowFinished();
    void SetStartEndPoints();
    void SetMaskStatus(bool state);

  private:
    // The mask-mode controller when there is one, else the main one; may be null.
    StrokeController* Controller() const;
};

}  // namespace game
