/*
 * Plays two magic pictures through the real game and checks both the stored completion marks and
 * the exact order in which scenes were loaded. Level 13 is stored beforehand because a fresh
 * install would open the mask scene instead of the level screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BinaryRunner.h"

using namespace acceptance;

namespace {

TEST(MagicModeTest, AutoplayRevealsTwoMagicPicturesFromTheGalleryOfTheLevelScreen) {
    DataDir dir;
    Sqlite(dir,
           "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL); INSERT INTO prefs "
           "VALUES('Level', 13);");
    RunResult run =
        RunGame({"--headless", "--data-dir", dir.str(), "--autoplay", "2", "--autoplay-mode", "magic"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(StoredPreference(dir, "MagicLevelCompleted_0"), 1);
    EXPECT_EQ(StoredPreference(dir, "MagicLevelCompleted_1"), 1);
    EXPECT_EQ(StoredPreference(dir, "MagicLevelCompleted_2"), -1);
    EXPECT_EQ(StoredPreference(dir, "Level"), 13) << "pictures do not move the level sequence";

    std::vector<std::string> scenes;
    for (const std::string& line : dir.Lines("log.txt"))
        if (line.rfind("Loaded scene ", 0) == 0)
            scenes.push_back(line);
    // After Loading and the first Game, each picture adds one GameMagic and one return to Game.
    // Comparing the whole list catches an extra load, a missing return or a wrong order.
    const std::vector<std::string> expected = {"Loaded scene \"Loading\"",   "Loaded scene \"Game\"",
                                               "Loaded scene \"GameMagic\"", "Loaded scene \"Game\"",
                                               "Loaded scene \"GameMagic\"", "Loaded scene \"Game\""};
    EXPECT_EQ(scenes, expected);
}

}  // namespace
