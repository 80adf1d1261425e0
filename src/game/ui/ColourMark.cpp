/*
 * Copies the player's colour-mark setting to the enabled flag of the object's Graphic and
 * Renderer, whichever exist, leaving the object itself active.
 */
#include "game/ui/ColourMark.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Renderer.h"
#include "game/core/Accessibility.h"

namespace game {

void ColourMark::ApplyAccess() {
    const bool shown = Accessibility::ColourMarks();
    if (auto* graphic = GetComponent<engine::Graphic>())
        graphic->SetEnabled(shown);
    if (auto* renderer = GetComponent<engine::Renderer>())
        renderer->SetEnabled(shown);
}

}  // namespace game
