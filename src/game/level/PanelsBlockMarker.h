#pragma once

namespace game {

// Whether a screen controller (main or mask) has a panel open that suspends marker input.
template <typename Screen>
bool PanelsBlockMarker(const Screen& screen) {
    for (const auto* panel : {&screen.settingsPanel, &screen.skinShopPanel, &screen.gallery,
                              &screen.megalvlUnlockPanel, &screen.flagPopup}) {
        if (*panel && (*panel)->activeInHierarchy())
            return true;
    }
    return !screen.AreObjectsInActive();
}

}  // namespace game
