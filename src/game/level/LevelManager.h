#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/level/PaintController.h"
#include "game/level/PaintingStrokeController.h"

namespace game {

// Stroke controller of a main-mode or flag-mode level: sequences the strokes, moves markers between
// them, hands over to colouring and plays the completion animation.
class LevelManager : public PaintingStrokeController<PaintController> {
  public:
    static inline engine::Ref<LevelManager> instance;

    // Cards that accept scratching from the start of the level, besides card 0.
    std::vector<int> inputEnabledLines;
    engine::Ref<Marker> currentMarker;

    LevelManager();

    void Awake() override;

    void GetTooltipsForCards();
    void LevelComplete() override;
    void SetCamera();

  protected:
    engine::Routine LineSetup() override;
    void MarkerBecomingCurrent(Marker& marker) override;
    void MarkerArrived(Marker& marker) override;
    void VibrateScreen(long milliseconds) override;
    void StartColouring() override;
    void BoundToCurrentGroup(BoundingDragPositionType& dragBound) override;
    void ScreenLevelComplete() override;
};

}  // namespace game
