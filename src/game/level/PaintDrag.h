#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace game {

class ScratchCard;

// Drags an object with a 2D collider under the pointer; optionally returns it on release and lets a
// scratch card take input while it is held.
class PaintDrag : public engine::Behaviour {
  public:
    bool is_dragable = true;
    bool is_allowed_to_return = true;
    // Fraction of the remaining distance covered per drag event.
    float DragSpeed = 0.1f;
    engine::Vector3 old_position;
    engine::Vector3 old_scale;
    // Its z is the screen depth used to map the pointer into the world.
    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    engine::Event<> ActionDownEvent;
    engine::Event<> ActionMoveEvent;
    engine::Event<> ActionUpEvent;
    engine::Ref<ScratchCard> _scratchCard;

    void Update() override;

    void OnMouseDown();
    void OnMouseDrag();
    void OnMouseUp();

  private:
    engine::Vector3 PointerWorldPosition() const;
    bool PointerOverCollider() const;

    bool held = false;
};

}  // namespace game
