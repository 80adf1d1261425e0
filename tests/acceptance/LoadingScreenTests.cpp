/*
 * Checks how the game starts up and how its asset commands behave from the command line. The first
 * test compares positions in the log to show that the loading bar completes before the level's
 * scene opens; the second runs --validate and --contact-sheet and looks at their status, output
 * and file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "BinaryRunner.h"
#include "engine/PlayerPrefs.h"

using namespace acceptance;

namespace {

// Index of the first log line equal to `line`, or -1.
long IndexOf(const std::vector<std::string>& lines, const std::string& line) {
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : it - lines.begin();
}

TEST(LoadingScreen, FillsThenOpensTheSceneOfTheStoredLevel) {
    struct Case {
        int level;  // -1: a fresh install
        const char* scene;
    };
    // 12 and 13 are the two sides of the border: levels 0 to 12 are mask levels, and 13 is the
    // first of the main mode.
    for (Case c : {Case{-1, "GameMask"}, Case{12, "GameMask"}, Case{13, "Game"}}) {
        SCOPED_TRACE(c.level);
        DataDir dir;
        if (c.level >= 0) {
            ASSERT_TRUE(engine::PlayerPrefs::Open((dir.path() / "prefs.sqlite3").string()));
            engine::PlayerPrefs::SetInt("Level", c.level);
            // Closed before the run, so that the game opens a finished store and not one this
            // process still holds.
            engine::PlayerPrefs::Close();
        }
        RunResult run = RunGame({"--headless", "--data-dir", dir.str(), "--seconds", "5"});
        EXPECT_EQ(run.status, 0) << run.output;
        std::vector<std::string> log = dir.Lines("log.txt");
        long complete = IndexOf(log, "Complete!!");
        long loaded = IndexOf(log, std::string("Loaded scene \"") + c.scene + "\"");
        // Needed before the comparison: with "Complete!!" missing, complete would be -1 and any
        // loaded scene would pass. A missing scene gives loaded = -1, which fails the next check.
        ASSERT_GE(complete, 0);
        EXPECT_GT(loaded, complete) << "the level's scene opens once the bar is full";
    }
}

TEST(AssetTools, ValidateAndContactSheetFromTheCommandLine) {
    RunResult validate = RunGame({"--validate"});
    EXPECT_EQ(validate.status, 0) << validate.output;
    EXPECT_EQ(validate.output.rfind("assets OK: ", 0), 0u) << validate.output;

    DataDir dir;
    std::string sheet = (dir.path() / "sheet.png").string();
    RunResult written = RunGame({"--contact-sheet", sheet});
    EXPECT_EQ(written.status, 0) << written.output;
    std::ifstream png(sheet, std::ios::binary);
    // Zeroed so that a missing or short file leaves no "PNG" at bytes 1 to 3 and the comparison
    // fails cleanly.
    char signature[8] = {};
    png.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");

    // The parent folder does not exist, and the command must report that instead of creating it.
    RunResult refused = RunGame({"--contact-sheet", (dir.path() / "missing" / "sheet.png").string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.output.find("cannot be written"), std::string::npos) << refused.output;
}

}  // namespace
