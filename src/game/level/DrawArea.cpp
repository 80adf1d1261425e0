/*
 * Creates a hint from a template each time the object is enabled, styles it and lets it blink,
 * then destroys it when colouring starts. OnEnable fills newObject, Apply derives spriteRenderer
 * from it, and StartedColoring uses both.
 */
#include "game/level/DrawArea.h"

#include "engine/Debug.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/core/Accessibility.h"
#include "game/core/LogLines.h"

namespace game {

namespace {
constexpr engine::Color kBlinkColor{0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kBlinkSeconds = 0.6f;
constexpr int kBlinkLoops = 1000;
}  // namespace

void DrawArea::OnEnable() {
    newObject = engine::Instantiate(spriteObject, &transform());
    Apply();
}

void DrawArea::Apply() {
    spriteRenderer = newObject ? newObject->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!spriteRenderer) {
        engine::Debug::LogError("Hint \"" + spriteObject.name() + "\" on " + gameObject().name() +
                                " has no sprite renderer");
        return;
    }
    spriteRenderer->SetMaskInteraction(maskInteraction);
    // Relative to the order the sprite already has, so a second Apply on the same hint would raise
    // it again.
    spriteRenderer->SetSortingOrder(spriteRenderer->sortingOrder() + 1);
    spriteRenderer->SetMaterial(material);
    // A hint that stays still is as easy to find for a player who asked for reduced motion.
    if (Accessibility::ReducedMotion())
        return;
    engine::Tween::Tint(*spriteRenderer, kBlinkColor, kBlinkSeconds)
        .SetLoops(kBlinkLoops, engine::LoopType::Yoyo);
}

void DrawArea::StartedColoring() {
    if (!newObject)
        return;
    engine::Debug::Log(LogLines::StartedColoring);
    if (spriteRenderer) {
        // The blink is stopped before the colour is set, otherwise the running tween could
        // overwrite it.
        engine::Tween::Kill(*spriteRenderer);
        spriteRenderer->SetColor(useOtherColor ? originalColor : engine::Color::white());
    }
    engine::Destroy(*newObject);
    // Emptying the reference turns a repeated call into a no-op.
    newObject.Reset();
}

}  // namespace game
