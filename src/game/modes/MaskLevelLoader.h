#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace game {

// Picks the mask-mode level for the stored level (in the remote order, when there is a valid one),
// creates it in the scene and reports its start.
class MaskLevelLoader : public engine::Behaviour {
  public:
    // The mask-mode level table, in play order.
    std::vector<engine::Template> levels;
    engine::Ref<engine::GameObject> level;
    int levelCount = 0;
    int levelIndex = 0;
    // levels as they were before the remote order was applied.
    std::vector<engine::Template> currentOrder;

    void OnEnable() override;

    void TrackMilestone(int levelNumber);
};

}  // namespace game
