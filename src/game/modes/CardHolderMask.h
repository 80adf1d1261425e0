#pragma once

#include <vector>

#include "engine/Ref.h"

namespace engine {
class Collider2D;
}

namespace game {

class MaskPaintItem;

// One mask-mode colour group: the picture parts coloured together, the stamps needed before it can
// be confirmed, and the area the marker stays in meanwhile.
struct CardHolderMask {
    // items[0] is the anchor: where the marker is sent and where the camera looks.
    std::vector<engine::Ref<MaskPaintItem>> items;
    int checkCount = 0;
    engine::Ref<engine::Collider2D> boundingCollider;
};

}  // namespace game
