#pragma once

namespace scenes {

// "MegaGame": the chosen mega picture with its screen (back, booster, tick, completion screen with the
// finished picture), run by a MegaManager.
void BuildMegaGameScene();

}  // namespace scenes
