#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace game {

// The start-up loading screen: the bar fills over fillTime while the pen icon slides along it, then the
// scene for the current level is loaded.
class LoadingFiller : public engine::Behaviour {
  public:
    engine::Event<> LoadingCompleteEvent;
    float fillTime = 0.0f;
    engine::Ref<engine::Image> fillImg;
    engine::Ref<engine::Transform> pen;
    float finalX = 0.0f;
    // The pen arrives when this share of the fill time has passed and rests at finalX while the bar
    // finishes.
    static constexpr float kPenShareOfFill = 0.85f;
    float currentTime = 0.0f;
    bool filling = true;

    void Start() override;
    void Update() override;
    void LoadingComplete();
};

}  // namespace game
