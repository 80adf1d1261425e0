#pragma once

#include "engine/Behaviour.h"

namespace game {

// A component that shows the player's language or access aids: it applies them whenever it is
// enabled and again whenever the player changes one while it is shown.
class AccessFollower : public engine::Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;

  protected:
    virtual void ApplyAccess() = 0;

  private:
    int listener_ = 0;
};

}  // namespace game
