#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
}

namespace game {

class ScratchCardManager;

// One part of a mega picture: its cards, the hints shown while it is coloured and the marker's area.
struct CardHolderMega {
    // cards[0] is where the marker is sent.
    std::vector<engine::Ref<ScratchCardManager>> cards;
    std::vector<engine::Ref<engine::GameObject>> indicators;
    engine::Ref<engine::Collider2D> boundingCollider;
};

}  // namespace game
