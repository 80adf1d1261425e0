#pragma once

#include <vector>

#include "engine/Ref.h"

namespace engine {
class Collider2D;
}

namespace game {

class ScratchCardManager;

// One colour group: the regions coloured together and the area the marker stays in meanwhile.
struct CardHolder {
    // cards[0] is where the marker is sent when a colour is chosen.
    std::vector<engine::Ref<ScratchCardManager>> cards;
    engine::Ref<engine::Collider2D> boundingCollider;
};

}  // namespace game
