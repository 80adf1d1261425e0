#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Ref.h"
#include "engine/SpriteMaskInteraction.h"
#include "engine/Template.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Blinking hint placed on a region until the player starts colouring it.
class DrawArea : public engine::Behaviour {
  public:
    // On removal, tint the hint with originalColor instead of white.
    bool useOtherColor = false;
    engine::Template spriteObject;
    engine::MaterialPtr material;
    engine::SpriteMaskInteraction maskInteraction = engine::SpriteMaskInteraction::None;

    void OnEnable() override;

    void Apply();
    void StartedColoring();

  private:
    engine::Ref<engine::GameObject> newObject;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    // Kept on the 0..1 scale exactly as authored: the channels are not divided by 255.
    engine::Color originalColor{135.0f, 116.0f, 116.0f, 255.0f};
};

}  // namespace game
