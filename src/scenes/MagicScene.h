#pragma once

namespace scenes {

// "GameMagic": every magic picture placed inactive, one marker and stamp pool they share, and the
// screen with back, restart, tick and the completion panel, run by a MagicManager.
void BuildGameMagicScene();

}  // namespace scenes
