#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

// One mega picture on the gallery of the level screens: its thumbnail shows the parts coloured so far,
// a cover hides a locked picture, and a tap opens the picture.
class GalleryButton : public engine::Behaviour {
  public:
    int index = 0;
    engine::Ref<engine::GameObject> blocker;
    // One object per part, showing that part coloured on the thumbnail.
    std::vector<engine::Ref<engine::GameObject>> colorList;

    void Start() override;

    void StartMegaLevel();
};

}  // namespace game
