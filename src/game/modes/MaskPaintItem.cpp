/*
 * Switches and tints the three layers of a picture part.
 */
#include "game/modes/MaskPaintItem.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace game {

namespace {
void SetLayerActive(const engine::Ref<engine::SpriteRenderer>& layer, bool active) {
    if (layer)
        layer->gameObject().SetActive(active);
}
}  // namespace

void MaskPaintItem::Start() {
    for (const auto* layer : {&front, &back, &final}) {
        if (*layer)
            (*layer)->SetSprite(sprite);
    }
}

// The front layer keeps its colour. The final layer is tinted while still hidden, so it already
// matches when CompletePaint reveals it.
void MaskPaintItem::ApplyColor(engine::Color color) {
    if (final)
        final->SetColor(color);
    if (back)
        back->SetColor(color);
}

void MaskPaintItem::StartPaint() {
    SetLayerActive(front, true);
    SetLayerActive(back, true);
    SetLayerActive(final, false);
}

// Exact opposite of StartPaint, so a part can be put back into painting by calling that again.
void MaskPaintItem::CompletePaint() {
    SetLayerActive(front, false);
    SetLayerActive(back, false);
    SetLayerActive(final, true);
}

}  // namespace game
