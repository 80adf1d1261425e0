#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BinaryRunner.h"

using namespace acceptance;

namespace {

// Level14, the first main-mode level; its picture has three colour groups.
constexpr int kLevel14 = 13;
constexpr int kLevel14Groups = 3;

void StoreLevel(const DataDir& dir, int level) {
    Sqlite(dir,
           "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL); INSERT INTO prefs "
           "VALUES('Level', " +
               std::to_string(level) + ");");
}

std::vector<std::string> Autoplay(const DataDir& dir) {
    return {"--headless", "--data-dir", dir.str(), "--autoplay", "1"};
}

// Plays Level14 from a fresh data folder until the kept progress satisfies reached, then kills the
// game. A short step can be passed in one run slice, and a write in flight at the kill can land, so
// a kill that leaves the store past the point is tried again.
void KillLevel14When(const DataDir& dir, const std::function<bool()>& reached) {
    constexpr int kAttempts = 5;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        for (const auto& file : std::filesystem::directory_iterator(dir.path()))
            std::filesystem::remove_all(file.path());
        StoreLevel(dir, kLevel14);
        RunningGame game(Autoplay(dir));
        ASSERT_TRUE(game.PauseWhen(reached)) << "the game ended before it got there";
        game.Kill();
        if (reached())
            return;
    }
    FAIL() << "every kill came too late";
}

// The log of the run after the kill, which plays one level to its end.
std::vector<std::string> NextRunLog(const DataDir& dir) {
    RunResult run = RunGame(Autoplay(dir));
    EXPECT_EQ(run.status, 0) << run.output;
    return dir.Lines("log.txt");
}

long Count(const std::vector<std::string>& lines, const std::string& wanted) {
    return std::count(lines.begin(), lines.end(), wanted);
}

// The log line that starts with prefix, or "" when there is none.
std::string LineStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    auto found = std::find_if(lines.begin(), lines.end(),
                              [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    return found == lines.end() ? std::string() : *found;
}

bool KeepsProgress(const DataDir& dir) {
    return !Sqlite(dir, "SELECT key FROM prefs WHERE key LIKE 'SavedLevel%';").empty();
}

TEST(ResumeTest, KilledAfterTheSecondGroupTheNextRunColoursOnlyTheRemainingGroups) {
    DataDir dir;
    KillLevel14When(dir, [&] { return StoredPreference(dir, "SavedLevel_Groups") == 2; });

    const std::vector<std::string> log = NextRunLog(dir);
    const std::string resumed = LineStartingWith(log, "Resumed ");
    EXPECT_EQ(resumed, "Resumed Level14 at group 3 of " + std::to_string(kLevel14Groups));
    EXPECT_EQ(Count(log, "Next Card"), kLevel14Groups - 2);
    EXPECT_EQ(Count(log, "Level Completed!!"), 1);
    EXPECT_EQ(StoredPreference(dir, "Level"), kLevel14 + 1) << "play goes on at Level15";
    EXPECT_FALSE(KeepsProgress(dir));
    // The start event is sent for each load of the stored level, the resumed one too.
    const std::vector<std::string> events = ProgressionEvents(Analytics(dir));
    EXPECT_EQ(Count(events, "progression 1 Level14"), 2);
    EXPECT_EQ(Count(events, "progression 2 Level14"), 1);
}

TEST(ResumeTest, KilledAfterTwoStrokesTheNextRunGoesOnFromTheThird) {
    DataDir dir;
    KillLevel14When(dir, [&] { return StoredPreference(dir, "SavedLevel_Strokes") == 2; });

    const std::vector<std::string> log = NextRunLog(dir);
    const std::string resumed = LineStartingWith(log, "Resumed ");
    EXPECT_EQ(resumed.rfind("Resumed Level14 at stroke 3 of ", 0), 0u) << resumed;
    EXPECT_EQ(Count(log, "Level Completed!!"), 1);
    EXPECT_EQ(StoredPreference(dir, "Level"), kLevel14 + 1);
}

// Progress that cannot be used is named in the log and dropped; the level starts from its first stroke.
TEST(ResumeTest, ProgressThatDoesNotFitOrCannotBeReadIsDroppedAndTheLevelStartsFresh) {
    struct Case {
        const char* damage;
        const char* logged;
    };
    const Case cases[] = {
        {"UPDATE prefs SET value = value + 1 WHERE key = 'SavedLevel_Picture';",
         "Saved progress of Level14 dropped: it was made on another version of the picture"},
        {"UPDATE prefs SET value = 'two' WHERE key = 'SavedLevel_Strokes';",
         "Saved progress of Level14 dropped: SavedLevel_Strokes is missing or damaged"},
        {"DELETE FROM prefs WHERE key = 'SavedLevel_GroupColor_0';",
         "Saved progress of Level14 dropped: SavedLevel_GroupColor_0 is missing or damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        DataDir dir;
        KillLevel14When(dir, [&] { return StoredPreference(dir, "SavedLevel_Groups") == 1; });
        Sqlite(dir, c.damage);

        const std::vector<std::string> log = NextRunLog(dir);
        EXPECT_EQ(Count(log, c.logged), 1);
        EXPECT_EQ(LineStartingWith(log, "Resumed "), "");
        EXPECT_EQ(Count(log, "Next Card"), kLevel14Groups) << "every group is coloured again";
        EXPECT_EQ(StoredPreference(dir, "Level"), kLevel14 + 1);
    }
}

}  // namespace
