#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/level/PaintingStrokeController.h"
#include "game/modes/MaskPaintManager.h"

namespace game {

// Stroke controller of a mask-mode level: sequences the strokes, moves markers between them, hands
// the first marker over to stamp painting and plays the completion animation.
class MaskLevelManager : public PaintingStrokeController<MaskPaintManager> {
  public:
    static inline engine::Ref<MaskLevelManager> instance;

    // Brush scale of the stroke cards that do not bring their own.
    float brushScaleMultiplier = 0.5f;

    MaskLevelManager();

    void Awake() override;
    void Start() override;

    // The stamp painter lays stamps at the colouring marker's pivot.
    void GetTooltipsForCards();
    void RemoveTooltips();

  protected:
    engine::Routine LineSetup() override;
    // A stroke's card takes no input until its marker has arrived.
    void StrokeBecameCurrent() override;
    void MarkerArrived(Marker& marker) override;
    void VibrateScreen(long milliseconds) override;
    void BoundToCurrentGroup(BoundingDragPositionType& dragBound) override;
    void ScreenLevelComplete() override;
    // Each confirmed group moves the camera a step towards the next one.
    engine::Vector3 ColouringCameraOffset() const override;

  private:
    void SetCurrentLineInput(bool enabled);
};

}  // namespace game
