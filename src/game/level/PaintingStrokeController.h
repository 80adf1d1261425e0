#pragma once

#include <string>
#include <utility>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "game/level/Marker.h"
#include "game/level/StrokeController.h"

namespace game {

// A stroke controller together with the colouring controller it hands over to. Both colouring
// controllers (PaintController, MaskPaintManager) take a colour, tint their current group with it
// and start watching it the same way; Paint is one of them.
template <typename Paint>
class PaintingStrokeController : public StrokeController {
  public:
    // Inactive during the stroke phase.
    engine::Ref<Paint> paintController;

    // Applies a chosen colour on the frame after it was chosen.
    void Update() override {
        if (!isApplyingColor || !paintController)
            return;
        if (!markers.empty() && markers[0])
            markers[0]->SetMarkerColor(paintController->color);
        paintController->ChangeColorOfSprite();
        isApplyingColor = false;
    }

    void ChangeAllColors(engine::Color color) {
        if (!paintController)
            return;
        paintController->color = color;
        isApplyingColor = true;
    }

    void ColorChosen(engine::Color color) override {
        if (!paintController)
            return;
        ChangeAllColors(color);
        paintController->SetCard();
        paintController->isChecking = true;
    }

  protected:
    explicit PaintingStrokeController(std::string levelKind) : StrokeController(std::move(levelKind)) {}

    void StartColouring() override {
        if (paintController)
            paintController->gameObject().SetActive(true);
    }
};

}  // namespace game
