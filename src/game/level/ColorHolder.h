#pragma once

#include <vector>

#include "engine/Color.h"

namespace game {

// The colours offered for one colour group.
struct ColorHolder {
    std::vector<engine::Color> colors;
};

}  // namespace game
