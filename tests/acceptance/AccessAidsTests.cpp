#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BinaryRunner.h"

using namespace acceptance;

namespace {

const std::string kAids =
    "INSERT INTO prefs VALUES('Language', 1), ('ColourMarks', 1), ('ReducedMotion', 1);";

struct Played {
    int status = -1;
    std::string progress;  // every stored key but the aids, in order
    std::vector<std::string> progression;
    long completions = 0;
};

// Autoplays from the stored level `level` with the given preferences stored first.
Played Play(int level, const std::string& aids, const std::vector<std::string>& autoplay) {
    DataDir dir;
    Sqlite(dir,
           "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL); INSERT INTO prefs "
           "VALUES('Level', " +
               std::to_string(level) + ");" + aids);
    std::vector<std::string> args{"--headless", "--data-dir", dir.str()};
    args.insert(args.end(), autoplay.begin(), autoplay.end());
    const RunResult run = RunGame(args);
    EXPECT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> log = dir.Lines("log.txt");
    return {
        run.status,
        Sqlite(dir,
               "SELECT key, value FROM prefs WHERE key NOT IN ('Language', 'ColourMarks', 'ReducedMotion') "
               "ORDER BY key;"),
        ProgressionEvents(Analytics(dir)), std::count_if(log.begin(), log.end(), [](const std::string& line) {
            return line.starts_with("CompleteEvent:");
        })};
}

// The aids change what is shown and how it moves, never the rules: the same levels are played and
// finished with the same events and the same stored progress, in the mask levels and in the main ones.
TEST(AccessAids, EnglishMarksAndReducedMotionPlayTheSameLevelsAsTheDefaults) {
    for (int level : {0, 13}) {
        const Played plain = Play(level, "", {"--autoplay", "2"});
        const Played aided = Play(level, kAids, {"--autoplay", "2"});
        EXPECT_EQ(aided.status, 0);
        EXPECT_EQ(aided.progress, plain.progress) << "from level " << level;
        EXPECT_EQ(aided.progression, plain.progression) << "from level " << level;
        EXPECT_EQ(aided.completions, 2) << "from level " << level;
        EXPECT_EQ(plain.completions, 2) << "from level " << level;
    }
}

// The mega camera cuts instead of easing; the picture is still drawn part by part to the end.
TEST(AccessAids, AMegaPicturePlaysTheSameWithReducedMotion) {
    const Played plain = Play(0, "", {"--autoplay", "1", "--autoplay-mode", "mega"});
    const Played aided = Play(0, kAids, {"--autoplay", "1", "--autoplay-mode", "mega"});
    EXPECT_EQ(aided.status, 0);
    EXPECT_NE(plain.progress.find("MegaLevelDrawIndex_0|"), std::string::npos) << plain.progress;
    EXPECT_EQ(aided.progress, plain.progress);
    EXPECT_EQ(aided.progression, plain.progression);
}

}  // namespace
