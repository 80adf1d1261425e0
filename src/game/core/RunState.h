#pragma once

#include <string>

#include "engine/Event.h"

namespace game {

/// The one home of what the process carries from scene to scene without storing it: the flags and
/// indices callers read by their given names as `Static::…`, `AdCaller::…` and the remote switches of
/// `RemoteConfigManager::…`, which are references into this record. A new process holds the values
/// below; `Reset()` puts every one of them back, as each test does before it runs. Main thread only.
struct RunState {
    // Intent carried between scenes (Static).
    bool isMarkerAllowed = true;
    bool keepGalleryActive = false;
    bool keepMagicGalleryActive = false;
    int megaLevelIndex = 0;
    bool keepFlagSelectionActive = false;
    bool isComingFromFlagPopup = false;
    bool fadeOnce = true;
    int flagLevelIndex = 0;
    int maskLastIndex = 12;
    int magicLevelIndex = 0;

    // Read by every scratch card (AdCaller).
    bool ispaint = false;
    bool isMegaLevel = false;

    // The remote switches, at their start values until a fetch has been applied (RemoteConfigManager).
    std::string RemoteLevelOrderText;
    bool useLoadingOnNext = false;
    bool usePopup = true;
    bool useFlagPopup = true;
    bool allPopups = true;

    // Told when the player changes the language or an access aid, so what is shown follows at once.
    engine::Event<> accessChanged;

    static RunState& Current();
    static void Reset();
};

}  // namespace game
