#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"

namespace game {

// Rounds the moving end of a horizontally filled bar: a half disc (the cap, its pivot on its flat
// side) rides on the cut, tinted with the bar's colour there (a gradient from startColor to
// endColor). It hides near either end, where the bar's own art is round.
class FillEndCap : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Image> cap;
    engine::Color startColor;
    engine::Color endColor;

    void LateUpdate() override;
};

}  // namespace game
