#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace game {

// Screen controller of the mask-mode scene. Its presence tells shared components that the
// running scene plays mask-mode levels.
class MaskUIManager : public engine::Behaviour {
  public:
    static inline engine::Ref<MaskUIManager> instance;

    // The colour-reset button, shown by the palette.
    engine::Ref<engine::GameObject> ColorResetbtn;
    // The hold-to-draw hint, shown by the pen.
    engine::Ref<engine::GameObject> holdTextObject;
    // Panels that suspend marker input while open.
    engine::Ref<engine::GameObject> gallery;
    engine::Ref<engine::GameObject> megalvlUnlockPanel;
    engine::Ref<engine::GameObject> settingsPanel;
    engine::Ref<engine::GameObject> skinShopPanel;
    engine::Ref<engine::GameObject> flagPopup;
    std::vector<engine::Ref<engine::GameObject>> objectsToCheck;
    // Lock badge the palette puts on its reward colour.
    engine::Template lockObj;

    void Awake() override;

    // True when no entry of objectsToCheck is active in the scene.
    bool AreObjectsInActive() const;
};

}  // namespace game
