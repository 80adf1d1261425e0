#pragma once

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

class ColorButton;

// The palette bar: shows the current group's colours on its buttons, the last one locked.
class ColorManager : public engine::Behaviour {
  public:
    // All buttons in display order; a group may use at most this many colours.
    std::vector<engine::Ref<ColorButton>> colorButtons;
    std::vector<engine::Ref<ColorButton>> activeButtons;
    std::vector<engine::Color> activeColors;
    // Distance between the centres of neighbouring shown buttons, which sit centred in the bar
    // however many there are; 0 leaves the buttons where they stand.
    float buttonSpacing = 0.0f;
    // Shown around the button of the colour chosen last when the palette shows it again (after a
    // colour reset); may be unset.
    engine::Ref<engine::GameObject> chosenMark;

    void Start() override;

    void SetNextActiveColors(const std::vector<engine::Color>& cols);
    void CloseAllButtons();
    // The player picked this colour for the current group.
    void MarkChosen(engine::Color color);

  private:
    void LockButton(ColorButton& button);
    void CentreActiveButtons() const;
    void ShowChosenMark() const;

    std::optional<engine::Color> chosenColor_;
};

}  // namespace game
