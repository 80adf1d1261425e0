#pragma once

#include <functional>

#include "engine/Event.h"
#include "engine/Vector2.h"

namespace game {

class ScratchCard;

// Reads the primary pointer for one card and turns held frames into a chain of segments in surface
// image pixels: the first held frame after a press is a point (a hole), later frames run from the
// previous mapped position (a line).
class ScratchCardInput {
  public:
    explicit ScratchCardInput(ScratchCard& card) : scratchCard(card) {}

    // Maps a pointer position to a mask position.
    std::function<engine::Vector2(engine::Vector2)> OnScratch;
    engine::Event<> OnScratchStart;
    engine::Event<engine::Vector2, engine::Vector2> OnScratchLine;
    engine::Event<engine::Vector2> OnScratchHole;

    // Per-frame pointer step; does nothing while the card's input is disabled.
    void Update();
    // One scratch step for the current segment.
    void Scratch();

    ScratchCard& scratchCard;
    engine::Vector2 eraseStartPositions;
    engine::Vector2 eraseEndPositions;
    engine::Vector2 erasePosition;
    bool isStartPosition = true;

  private:
    void TryScratch(engine::Vector2 position);
};

}  // namespace game
