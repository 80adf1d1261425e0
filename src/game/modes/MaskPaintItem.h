#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A picture part with three layers showing the same image: the uncoloured front and the coloured
// back while it is painted, and the finished layer once its group is confirmed.
class MaskPaintItem : public engine::Behaviour {
  public:
    engine::SpritePtr sprite;
    engine::Ref<engine::SpriteRenderer> front;
    engine::Ref<engine::SpriteRenderer> back;
    engine::Ref<engine::SpriteRenderer> final;

    void Start() override;

    void ApplyColor(engine::Color color);
    void StartPaint();
    void CompletePaint();
};

}  // namespace game
