#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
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

    void Start() override;

    void SetNextActiveColors(const std::vector<engine::Color>& cols);
    void CloseAllButtons();

  private:
    void LockButton(ColorButton& button);
};

}  // namespace game
