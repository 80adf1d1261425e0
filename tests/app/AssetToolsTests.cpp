/*
 * Calls the asset commands of the app directly, with string streams in place of the terminal, and
 * checks their status and text. Validation returns 0 with a summary on out, or 1 with one line per
 * fault on err; the two sheet commands return 2 when the picture cannot be written. Faults in the
 * settings and the remote configuration are provoked through AssetsWith, which copies the shipped
 * assets and overwrites one file, so the shipped folder itself stays untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AssetTools.h"
#include "app/CommandLine.h"

namespace app {
namespace {

TEST(AssetTools, ValidatePrintsASummaryForTheShippedAssets) {
    std::ostringstream out, err;
    EXPECT_EQ(RunValidate(TRACETINT_SOURCE_ASSETS, out, err), 0);
    EXPECT_EQ(out.str().rfind("assets OK: ", 0), 0u);
    EXPECT_EQ(err.str(), "");
}

TEST(AssetTools, ValidatePrintsOneLinePerFaultAndFails) {
    std::ostringstream out, err;
    // Both the pictures and the tables are reported, so validation goes on after the first fault
    // it meets.
    EXPECT_EQ(RunValidate("/nonexistent/assets", out, err), 1);
    EXPECT_NE(err.str().find("pictures: (folder): cannot be read"), std::string::npos);
    EXPECT_NE(err.str().find("tables.json: (file): cannot be read"), std::string::npos);
}

// A copy of the shipped assets with one file replaced.
std::filesystem::path AssetsWith(const std::string& file, const std::string& text) {
    namespace fs = std::filesystem;
    // Each call wipes and refills the same folder, so a path returned earlier now leads to the
    // newest copy; finish with one before asking for the next.
    fs::path dir = fs::temp_directory_path() / "tracetint-app-assets";
    fs::remove_all(dir);
    fs::copy(TRACETINT_SOURCE_ASSETS, dir, fs::copy_options::recursive);
    std::ofstream(dir / file) << text;
    return dir;
}

TEST(AssetTools, ValidateNamesTheFileAndFieldOfEachSettingsOrRemoteConfigFault) {
    struct Case {
        const char* file;
        const char* text;
        const char* fault;
    };
    const std::string settings = [] {
        std::ifstream in(std::string(TRACETINT_SOURCE_ASSETS) + "/settings.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // The text in from has to occur in the shipped settings: otherwise find gives npos and replace
    // throws std::out_of_range.
    auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = settings;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Six characters long like a good token, so it is the upper-case W and the hyphen that are
    // refused, not the length. These three strings are named because the cases below keep only
    // their c_str() pointers.
    const std::string badToken = edited("\"w1c9ne\"", "\"W1-9ne\"");
    const std::string badUrl = edited("https://tracetint.example/privacy", "file:///etc/passwd");
    const std::string badFlag = edited("\"useTestUnit\": false", "\"useTestUnit\": \"no\"");
    // The last three orders fail one rule each. Three entries miss the length of 13; a 13 in the
    // last place is past the highest index, 12; and a second 11 there has the right length and
    // range but repeats a level.
    const Case cases[] = {
        {"settings.json", "{", "settings.json: (file): is not valid JSON"},
        {"settings.json", "[]", "settings.json: (file): must hold a JSON object"},
        {"settings.json", "{}", "settings.json: attribution.milestoneTokens: is missing"},
        {"settings.json", badToken.c_str(),
         "settings.json: attribution.milestoneTokens[2]: must be six lower-case letters or digits"},
        {"settings.json", badUrl.c_str(),
         "settings.json: privacyPolicyUrl: must be an http or https address"},
        {"settings.json", badFlag.c_str(), "settings.json: ads.fallback.useTestUnit: must be true or false"},
        {"remote_config.json", R"({"popup": "yes"})",
         "remote_config.json: popup: must be \"true\" or \"false\""},
        {"remote_config.json", R"({"popups": "true"})",
         "remote_config.json: popups: is not a remote configuration key"},
        {"remote_config.json", R"({"loading": true})",
         "remote_config.json: loading: must be a text, as the service serves it"},
        {"remote_config.json", R"({"levelsnew": "[1,2]"})",
         "remote_config.json: levelsnew: must be a JSON object with a list \"Levels\""},
        {"remote_config.json", R"({"levelsnew": "{\"Levels\":[0,1,2]}"})",
         "remote_config.json: levelsnew.Levels: holds 3 levels; the mask table has 13, so the order would be "
         "ignored"},
        {"remote_config.json", R"({"levelsnew": "{\"Levels\":[0,1,2,3,4,5,6,7,8,9,10,11,13]}"})",
         "remote_config.json: levelsnew.Levels[12]: must be a mask level index from 0 to 12"},
        {"remote_config.json", R"({"levelsnew": "{\"Levels\":[0,1,2,3,4,5,6,7,8,9,10,11,11]}"})",
         "remote_config.json: levelsnew.Levels[12]: repeats level 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        std::ostringstream out, err;
        EXPECT_EQ(RunValidate(AssetsWith(c.file, c.text).string(), out, err), 1);
        // The added line end makes the fault match up to the end of its line, so extra words after
        // it would fail.
        EXPECT_NE(err.str().find(std::string(c.fault) + "\n"), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
    }
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "tracetint-app-assets");
}

TEST(AssetTools, ContactSheetReportsWhereItWroteOrThatItCouldNot) {
    std::filesystem::path png = std::filesystem::temp_directory_path() / "tracetint-app-contact-sheet.png";
    std::ostringstream out, err;
    EXPECT_EQ(RunContactSheet(TRACETINT_SOURCE_ASSETS, png.string(), out, err), 0);
    EXPECT_TRUE(std::filesystem::exists(png));
    std::filesystem::remove(png);
    // The same streams are used again, so err is searched for the message rather than compared as
    // a whole.
    EXPECT_EQ(RunContactSheet(TRACETINT_SOURCE_ASSETS, "/nonexistent/folder/sheet.png", out, err), 2);
    EXPECT_NE(err.str().find("/nonexistent/folder/sheet.png: (file): cannot be written"), std::string::npos);
}

TEST(AssetTools, PaletteSheetPrintsEveryPicturesClosestPairsInEachVision) {
    const auto png = std::filesystem::temp_directory_path() / "tracetint-palettes.png";
    std::ostringstream out, err;
    EXPECT_EQ(RunPaletteSheet(TRACETINT_SOURCE_ASSETS, png.string(), out, err), 0) << err.str();
    // A lower bound in bytes, to tell a drawn sheet from an empty or nearly empty file.
    EXPECT_GT(std::filesystem::file_size(png), 10000u);
    const std::string report = out.str();
    EXPECT_EQ(report.rfind("apple: typical ", 0), 0u) << report;
    for (const char* vision : {" protanopia ", " deuteranopia ", " tritanopia "})
        EXPECT_NE(report.find(vision), std::string::npos) << vision;
    EXPECT_NE(report.find("palette sheet: "), std::string::npos);
    std::filesystem::remove(png);
    EXPECT_EQ(RunPaletteSheet(TRACETINT_SOURCE_ASSETS, "/nonexistent/folder/palettes.png", out, err), 2);
}

TEST(AssetTools, CommandLineTakesBothOptions) {
    // Only the parsing is checked; no assets are validated and no sheet.png is written here.
    ParseResult parsed = ParseCommandLine({"tracetint", "--validate", "--contact-sheet", "sheet.png"});
    ASSERT_TRUE(parsed.options.has_value());
    EXPECT_TRUE(parsed.options->validate);
    EXPECT_EQ(parsed.options->contactSheet, "sheet.png");
}

}  // namespace
}  // namespace app
