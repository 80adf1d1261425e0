/*
 * Chooses a sprite on each activation and deactivates the object when the registered method is
 * called by name.
 */
#include "game/ui/Compliment.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"

namespace game {

Compliment::Compliment() {
    RegisterMethod("ResetFunc", &Compliment::ResetFunc);
}

void Compliment::OnEnable() {
    if (!compliment || complimentSprites.empty())
        return;
    auto* renderer = compliment->gameObject().GetComponent<engine::SpriteRenderer>();
    if (!renderer)
        return;
    // The pick is used as an index unchecked, so Range must exclude its upper bound: three sprites
    // give 0 to 2.
    const int pick = engine::Random::Range(0, static_cast<int>(complimentSprites.size()));
    renderer->SetSprite(complimentSprites[static_cast<std::size_t>(pick)]);
}

void Compliment::ResetFunc() {
    gameObject().SetActive(false);
}

}  // namespace game
