/*
 * Gives the layers of a magic picture their two images.
 */
#include "game/modes/MagicPaintItem.h"

#include "engine/SpriteRenderer.h"

namespace game {

void MagicPaintItem::Start() {
    // The arguments are copies, so SetSprites can move them back into the same two members.
    SetSprites(frontSprite, sprite);
}

void MagicPaintItem::SetSprites(engine::SpritePtr frontImage, engine::SpritePtr actual) {
    frontSprite = std::move(frontImage);
    sprite = std::move(actual);
    if (front)
        front->SetSprite(frontSprite);
    if (back)
        back->SetSprite(sprite);
    if (final)
        final->SetSprite(sprite);
}

}  // namespace game
