/*
 * Update has to run before Scratch in a frame: it moves the segment on, and Scratch reports a hole
 * when both ends are equal, so a held marker that stays still keeps stamping in place.
 */
#include "game/scratch/ScratchCardInput.h"

#include "engine/Input.h"
#include "game/scratch/ScratchCard.h"

namespace game {

using engine::Input;
using engine::Vector2;

void ScratchCardInput::Update() {
    if (!scratchCard.InputEnabled)
        return;
    if (Input::GetMouseButtonDown(0)) {
        scratchCard.IsScratching = false;
        isStartPosition = true;
    }
    if (Input::GetMouseButton(0))
        TryScratch(Vector2(Input::mousePosition()));
    if (Input::GetMouseButtonUp(0))
        scratchCard.IsScratching = false;
}

void ScratchCardInput::TryScratch(Vector2 position) {
    if (OnScratch)
        erasePosition = OnScratch(position);
    // After a press both ends start at the new position, so a stroke is not joined to the one
    // before; later frames continue from the previous end.
    if (isStartPosition) {
        eraseStartPositions = erasePosition;
        eraseEndPositions = erasePosition;
        isStartPosition = false;
    } else {
        eraseStartPositions = eraseEndPositions;
        eraseEndPositions = erasePosition;
    }
    if (!scratchCard.IsScratching) {
        eraseEndPositions = eraseStartPositions;
        scratchCard.IsScratching = true;
    }
}

void ScratchCardInput::Scratch() {
    OnScratchStart.Invoke();
    if (eraseStartPositions == eraseEndPositions) {
        OnScratchHole.Invoke(erasePosition);
    } else {
        OnScratchLine.Invoke(eraseStartPositions, eraseEndPositions);
    }
}

}  // namespace game
