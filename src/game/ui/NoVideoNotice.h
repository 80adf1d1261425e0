#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

// A short notice that a rewarded offer has no advert to show (no fill, adverts switched off). It
// listens to the advert offers while it lives; the notice object starts hidden.
class NoVideoNotice : public engine::Behaviour {
  public:
    static constexpr float kShownSeconds = 1.8f;

    engine::Ref<engine::GameObject> notice;

    NoVideoNotice();
    void Awake() override;
    void OnDestroy() override;

    void Show();
    void Hide();

  private:
    int listener_ = 0;
};

}  // namespace game
