#pragma once

#include "engine/GameObject.h"
#include "scenes/GameScreen.h"

namespace game {
class LevelScreenPanels;
}

namespace scenes {

// The mode selection of a level screen: the mega gallery with its opener on the screen, the mega and
// magic offer panels, and the ChallengeMode on the screen controller's object that runs them.
void BuildChallengeMode(const LevelScreen& screen, engine::GameObject& controller,
                        game::LevelScreenPanels& panels);

}  // namespace scenes
