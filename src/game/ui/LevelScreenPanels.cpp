/*
 * Decides whether marker input must wait, from five named panels and a configurable list of
 * further objects.
 */
#include "game/ui/LevelScreenPanels.h"

#include "game/ui/ScreenFlow.h"

namespace game {

bool LevelScreenPanels::AreObjectsInActive() const {
    return ScreenFlow::NoneActive(objectsToCheck);
}

bool LevelScreenPanels::PanelsBlockMarker() const {
    for (const auto* panel : {&settingsPanel, &skinShopPanel, &gallery, &megalvlUnlockPanel, &flagPopup}) {
        // Unset panels are skipped, and one under an inactive parent does not block.
        if (*panel && (*panel)->activeInHierarchy())
            return true;
    }
    return !AreObjectsInActive();
}

}  // namespace game
