/*
 * Places and tints the cap after the frame's updates, from the bar's current fill amount.
 */
#include "game/ui/FillEndCap.h"

#include "engine/GameObject.h"

namespace game {

void FillEndCap::LateUpdate() {
    if (!fill || !cap)
        return;
    auto* bar = dynamic_cast<engine::RectTransform*>(&fill->transform());
    auto* end = dynamic_cast<engine::RectTransform*>(&cap->transform());
    if (!bar || !end)
        return;
    const float width = bar->rect().width;
    const float radius = bar->rect().height / 2.0f;
    const float amount = fill->fillAmount();
    const float cut = amount * width;
    // A bar 200 wide and 40 high has radius 20, so the cap shows only for cuts strictly between 20
    // and 180.
    const bool shown = cut > radius && cut < width - radius;
    cap->gameObject().SetActive(shown);
    if (!shown)
        return;
    // Subtracting half the width reaches the left edge for a bar with a centred pivot.
    end->SetAnchoredPosition({bar->anchoredPosition().x - width / 2.0f + cut, bar->anchoredPosition().y});
    cap->SetColor(engine::Color::Lerp(startColor, endColor, amount));
}

}  // namespace game
