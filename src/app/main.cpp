/*
 * Parses the command line, then runs one asset tool or the game and returns its exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/AssetTools.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    // No options means there is nothing to run, as the parser already holds the text to print and
    // the status to return.
    if (!parsed.options) {
        (parsed.isError ? std::cerr : std::cout) << parsed.output << '\n';
        return parsed.exitStatus;
    }
    // The first match wins, so validation goes before either sheet.
    if (parsed.options->validate)
        return app::RunValidate(app::AssetsDir(), std::cout, std::cerr);
    if (!parsed.options->contactSheet.empty())
        return app::RunContactSheet(app::AssetsDir(), parsed.options->contactSheet, std::cout, std::cerr);
    if (!parsed.options->paletteSheet.empty())
        return app::RunPaletteSheet(app::AssetsDir(), parsed.options->paletteSheet, std::cout, std::cerr);
    return app::GameApp(*parsed.options).Run();
}
