#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Tape.h"
#include "engine/Transform.h"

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
    bool keepMyPicturesActive = false;
    int megaLevelIndex = 0;
    bool keepFlagSelectionActive = false;
    bool isComingFromFlagPopup = false;
    bool fadeOnce = true;
    int flagLevelIndex = 0;
    int maskLastIndex = 12;
    int magicLevelIndex = 0;
    // A kept picture played again (PictureKeeping): its mode and name; empty mode when none is.
    std::string colourAgainMode;
    std::string colourAgainName;
    // A kept picture's play replayed from its tape (PictureKeeping): the tape, how many steps each
    // drawn frame runs, and who is told of the finished picture instead of keeping it.
    std::shared_ptr<const engine::Tape> replay;
    int replaySteps = 1;
    std::function<void(const engine::Transform&)> replayFinished;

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

    // The flags and indices above that shape a screen (not the picture-keeping ones), by name, and
    // setting them back; unknown names are ignored.
    std::vector<std::pair<std::string, int>> Values() const;
    void SetValues(const std::vector<std::pair<std::string, int>>& values);
};

}  // namespace game
