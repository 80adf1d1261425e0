#pragma once

#include "engine/Sprite.h"
#include "game/modes/MaskPaintItem.h"

namespace game {

// The layers of a magic picture, switched and tinted as a mask-mode item's are: the uncoloured front
// and the coloured back (seen through the stamps) while it is revealed, and the coloured final layer
// once it is finished. Unlike a mask-mode item, the front shows its own, uncoloured picture.
class MagicPaintItem : public MaskPaintItem {
  public:
    // The uncoloured line picture; `sprite` is the coloured one.
    engine::SpritePtr frontSprite;

    void Start() override;

    // Stores both pictures and shows them: the front layer the uncoloured one, back and final the other.
    void SetSprites(engine::SpritePtr frontImage, engine::SpritePtr actual);
};

}  // namespace game
