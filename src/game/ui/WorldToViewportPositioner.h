#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector2.h"

namespace game {

// Pins its object, on every activation, to a point of the main camera's view given as viewport
// coordinates (0..1 across and up), so it keeps its place on screens of any shape.
class WorldToViewportPositioner : public engine::Behaviour {
  public:
    engine::Vector2 viewportPosition{0.5f, 0.5f};

    void OnEnable() override;
    // Takes the object's present place as its viewport point, then snaps to it.
    void UpdatePositions();

  private:
    void Snap();
};

}  // namespace game
