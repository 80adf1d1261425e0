#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace scenes {

// The magic gallery of a level screen: a card with one button per magic picture (each with its
// hidden reward-unlock cover), closed at first, and the button on the in-level controls that opens
// it. Returns the panel.
engine::GameObject& BuildMagicGallery(engine::Transform& canvas, engine::Transform& ui);

}  // namespace scenes
