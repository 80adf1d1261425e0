#include "game/ui/UpdateRotate.h"

#include "engine/Transform.h"

namespace game {

// Per frame, not per second: the spin is tied to the frame rate by design.
void UpdateRotate::Update() {
    if (isRotating)
        transform().Rotate(rotationSpeed);
}

}  // namespace game
