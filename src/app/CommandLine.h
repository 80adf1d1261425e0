#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/services/LocalServiceOptions.h"

namespace app {

enum class AutoplayMode { Level, Mega, Magic, Flag };

struct Options {
    bool headless = false;
    std::string dataDir;            // empty: the per-user data folder
    std::optional<double> seconds;  // run for this much game time, then quit
    std::string settingsFile;       // overrides of assets/settings.json
    std::string screenshot;         // write the last frame here as PNG, 1080 x 1920
    std::string remoteConfigFile;   // empty: assets/remote_config.json
    game::LocalAdMode ads = game::LocalAdMode::Fill;
    std::optional<int> systemRamMb;  // instead of the device's own figure
    std::optional<int> autoplay;     // play this many levels through pointer input, then quit
    bool autoplayOffers = false;     // autoplay also accepts rewarded offers
    AutoplayMode autoplayMode = AutoplayMode::Level;
    bool validate = false;            // check every asset, print the faults or a summary, quit
    std::string contactSheet;         // write every picture's thumbnail to this PNG, quit
    std::string exportPictures;       // copy every kept picture's PNG into this folder, quit
    int exportTimelapseIndex = 0;     // write this newest-first kept picture's time-lapse, quit
    std::string exportTimelapseFile;  // ... as an animated WebP here
    std::string paletteSheet;         // write the palettes in simulated colour vision to this PNG, quit
};

// Either options to run with, or an exit status and the text to print.
struct ParseResult {
    std::optional<Options> options;
    int exitStatus = 0;
    std::string output;  // help or version text (stdout), or a one-line error (stderr)
    bool isError = false;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

}  // namespace app
