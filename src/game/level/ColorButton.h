#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"

namespace game {

class ColorManager;
class StrokeController;

// A palette button. Its press applies its colour; a reward colour asks for a rewarded advert first.
class ColorButton : public engine::Behaviour {
  public:
    engine::Color color;
    bool IsReward = false;

    // Binds the press of the button on the same object.
    void Awake() override;

    void SetColorToImage();
    void ApplyChangedColor();
    // Rewards of the locked colour: main mode and mask mode.
    void ColorRrewrd();
    void ColorRewardMask();

    // The colour-reset button of the running screen, main or mask mode; null when there is none.
    static engine::GameObject* ColorResetButton();

  private:
    ColorManager* Palette() const;
    void ClosePaletteAndPlayPick();
    void GrantRewardColor(StrokeController* controller);
    void OfferRewardColor();
};

}  // namespace game
