/*
 * Turns the program's arguments into either filled Options or a text to print with an exit status.
 * Each option is bound by reference to a field of one local Options, so the CLI11 parse writes the
 * values straight in and absent options keep their defaults. Help, version and bad input leave the
 * parse as exceptions and become results here, without options. The time-lapse pair is checked by
 * hand after the parse, and the options are handed over only once that has passed too.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <map>

namespace app {

namespace {

// Accepts text only if from_chars reads all of it as an int of at least 1: "12" gives 12, while
// "3x" stops before its end, "" and "+3" hold no number it takes, "0" is too small and a number
// beyond int reports a fault.
std::optional<int> TimelapseIndex(const std::string& text) {
    int index = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (fault != std::errc() || end != text.data() + text.size() || index < 1)
        return std::nullopt;
    return index;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options options;
    CLI::App cli{"Tracetint: trace the outline, then colour the picture."};
    cli.name("tracetint");
    cli.set_version_flag("--version", std::string("tracetint ") + TRACETINT_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window, on a fixed 60 Hz clock");
    cli.add_option("--data-dir", options.dataDir, "Folder for prefs.sqlite3, log.txt and analytics.jsonl");
    // Stays nullopt when not given, so a caller can tell no limit from a given one; zero and
    // negative values fail the parse.
    cli.add_option("--seconds", options.seconds, "Quit after this many seconds of game time")
        ->check(CLI::PositiveNumber);
    cli.add_option("--settings", options.settingsFile, "JSON file overriding assets/settings.json")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot", options.screenshot,
                   "Write the last frame as a 1080 x 1920 PNG to this file");
    cli.add_option("--remote-config", options.remoteConfigFile,
                   "JSON object the local remote configuration serves")
        ->check(CLI::ExistingFile);
    const std::map<std::string, game::LocalAdMode> adModes = {{"fill", game::LocalAdMode::Fill},
                                                              {"nofill", game::LocalAdMode::NoFill},
                                                              {"close-early", game::LocalAdMode::CloseEarly},
                                                              {"fail", game::LocalAdMode::Fail}};
    // The transformer swaps the typed word, in either case, for its enum value, and a word outside
    // the map fails the parse.
    cli.add_option("--ads", options.ads,
                   "How the local advert networks answer: fill, nofill, close-early, fail")
        ->transform(CLI::CheckedTransformer(adModes, CLI::ignore_case));
    cli.add_option("--system-ram-mb", options.systemRamMb,
                   "System memory in MB, instead of the device's figure")
        ->check(CLI::PositiveNumber);
    cli.add_option("--autoplay", options.autoplay, "Play this many levels as a player would, then quit")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--autoplay-offers", options.autoplayOffers,
                 "Autoplay also accepts rewarded offers: skip, reward colour, fly skin, advert skins");
    const std::map<std::string, AutoplayMode> autoplayModes = {{"level", AutoplayMode::Level},
                                                               {"mega", AutoplayMode::Mega},
                                                               {"magic", AutoplayMode::Magic},
                                                               {"flag", AutoplayMode::Flag}};
    cli.add_option("--autoplay-mode", options.autoplayMode,
                   "What autoplay plays: level, mega, magic or flag pictures")
        ->transform(CLI::CheckedTransformer(autoplayModes, CLI::ignore_case));
    cli.add_flag("--validate", options.validate, "Check every picture and table; one line per fault");
    cli.add_option("--contact-sheet", options.contactSheet, "Write a PNG with every picture's thumbnail");
    cli.add_option("--palette-sheet", options.paletteSheet,
                   "Write a PNG of the palettes as colour-blind players see them; print the closest pairs");
    cli.add_option("--export-pictures", options.exportPictures,
                   "Copy every kept picture's PNG into this folder");
    // Both values arrive as text because N and FILE share one option; expected(2) leaves this
    // either empty or with exactly two entries.
    std::vector<std::string> timelapse;
    cli.add_option("--export-timelapse", timelapse,
                   "Write the N-th newest kept picture's time-lapse as an animated WebP to FILE")
        ->expected(2)
        ->type_name("N FILE");

    // CLI11 takes a vector of arguments last first, without the program name: {"tracetint",
    // "--seconds", "5"} becomes {"5", "--seconds"}. With no arguments there is no name to drop,
    // and stepping back from rend() would leave the range.
    std::vector<std::string> reversed(args.rbegin(), args.rend() - (args.empty() ? 0 : 1));
    ParseResult result;
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // The help and version exceptions derive from ParseError, so they must be caught before it
        // or they would end as errors with status 2. Here the status stays 0.
        result.output = cli.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.output = cli.version();
        return result;
    } catch (const CLI::ParseError& error) {
        // CLI11 reports through exceptions; this is its only boundary.
        std::string message = error.what();
        // Keeps the error to the single line that ParseResult promises.
        std::replace(message.begin(), message.end(), '\n', ' ');
        result.output = "tracetint: " + message + " (see --help)";
        result.exitStatus = 2;
        result.isError = true;
        return result;
    }
    if (!timelapse.empty()) {
        const auto index = TimelapseIndex(timelapse[0]);
        if (!index) {
            result.output = "tracetint: --export-timelapse: N must be a whole number from 1, not \"" +
                            timelapse[0] + "\" (see --help)";
            result.exitStatus = 2;
            result.isError = true;
            return result;
        }
        // From 1 upwards here, so 0 remains the mark of an option not given.
        options.exportTimelapseIndex = *index;
        options.exportTimelapseFile = timelapse[1];
    }
    result.options = options;
    return result;
}

}  // namespace app
