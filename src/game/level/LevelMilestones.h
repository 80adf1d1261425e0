#pragma once

namespace game {

// Once-only attribution events for level numbers 8, 16, 24, 32 and 40, shared by the main and the
// mask-mode loaders: each milestone is sent at most once per installation, whichever screen reaches it.
class LevelMilestones {
  public:
    static void TrackMilestone(int levelNumber);

    // Milestone 0..4 of a level number, or -1 when the number is none of them.
    static int MilestoneOf(int levelNumber);
};

}  // namespace game
