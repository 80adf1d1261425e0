#pragma once

namespace scenes {

// Builders of the level screens.
void BuildGameMaskScene();
void BuildGameScene();

}  // namespace scenes
