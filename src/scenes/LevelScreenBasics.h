#pragma once

namespace scenes {

// Half the height the level camera sees, in world units.
inline constexpr float kLevelCameraSize = 5.0f;

// What every level screen carries besides its controller: the flag carrier of the scratch cards, the
// main camera with its stroke focus, the scene's audio object with the game's sounds, and the timers.
void BuildLevelScreenBasics();

}  // namespace scenes
