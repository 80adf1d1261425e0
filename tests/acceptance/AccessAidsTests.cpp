#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BinaryRunner.h"

using namespace acceptance;

namespace {

struct Played {
    int status = -1;
    int level = -1;
    std::vector<std::string> progression;
    long completions = 0;
};

// Autoplays two levels from stored level `level`, with the language and access aids given as stored
// preferences.
Played Play(int level, const std::string& aids) {
    DataDir dir;
    Sqlite(dir,
           "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL); INSERT INTO prefs "
           "VALUES('Level', " +
               std::to_string(level) + ");" + aids);
    const RunResult run = RunGame({"--headless", "--data-dir", dir.str(), "--autoplay", "2"});
    EXPECT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> log = dir.Lines("log.txt");
    return {run.status, StoredPreference(dir, "Level"), ProgressionEvents(Analytics(dir)),
            std::count_if(log.begin(), log.end(),
                          [](const std::string& line) { return line.starts_with("CompleteEvent:"); })};
}

// The aids change what is shown and how it moves, never the rules: the same levels are played and
// finished with the same events, in the mask levels and in the main ones.
TEST(AccessAids, EnglishMarksAndReducedMotionPlayTheSameLevelsAsTheDefaults) {
    const std::string aids =
        "INSERT INTO prefs VALUES('Language', 1), ('ColourMarks', 1), ('ReducedMotion', 1);";
    for (int level : {0, 13}) {
        const Played plain = Play(level, "");
        const Played aided = Play(level, aids);
        EXPECT_EQ(aided.status, 0);
        EXPECT_EQ(aided.level, plain.level) << "from level " << level;
        EXPECT_EQ(aided.progression, plain.progression) << "from level " << level;
        EXPECT_EQ(aided.completions, 2) << "from level " << level;
        EXPECT_EQ(plain.completions, 2) << "from level " << level;
    }
}

}  // namespace
