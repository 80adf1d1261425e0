#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace scenes {

// The "My pictures" screen of a level screen: the scrolling grid of kept pictures with its full-screen
// view, closed at first, and the button on the in-level controls that opens it. Returns the panel.
engine::GameObject& BuildMyPictures(engine::Transform& canvas, engine::Transform& ui);

}  // namespace scenes
