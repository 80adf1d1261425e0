#pragma once

#include "engine/Vector3.h"

namespace game {

// A camera target: orthographic size and position.
struct CamSetting {
    float size = 5.0f;
    engine::Vector3 position;
};

}  // namespace game
