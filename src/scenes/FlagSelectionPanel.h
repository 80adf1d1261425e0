#pragma once

#include "game/modes/FlagSelection.h"
#include "game/ui/LevelScreenPanels.h"
#include "scenes/GameScreen.h"

namespace scenes {

// The flag selection of a level screen: the panel with one button per flag of the flag table, and
// the button on the screen that opens it. Marker input waits while the panel is open.
game::FlagSelection& BuildFlagSelection(const LevelScreen& screen, game::LevelScreenPanels& controller);

}  // namespace scenes
