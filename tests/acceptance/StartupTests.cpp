/*
 * Starts the real binary and checks what it leaves for the user: exit status, printed lines, and
 * the log, store and permissions in the data folder. Runs that should work are ended by --seconds
 * or --autoplay, while refused ones must stop with status 2 and a single line. Several tests
 * prepare the folder before the start, with a ready store, a folder in the store's place or a
 * settings file, and judge the result once RunGame returns.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "BinaryRunner.h"

using namespace acceptance;

namespace {

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(StartupTest, HeadlessRunOnFreshFolderMakesStoreAndLog) {
    DataDir dir;
    RunResult run = RunGame({"--headless", "--data-dir", dir.str(), "--seconds", "2"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(dir.Lines("log.txt"), "Loaded scene \"Loading\""));
    // The .schema command prints the statement as it was stored, so a change in the spacing or
    // wording of the game's CREATE TABLE shows here too.
    EXPECT_EQ(Sqlite(dir, ".schema prefs"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);\n");
    // A second run keeps the first run's log as the previous one.
    RunGame({"--headless", "--data-dir", dir.str(), "--seconds", "1"});
    EXPECT_TRUE(Has(dir.Lines("log.prev.txt"), "Loaded scene \"Loading\""));
}

TEST(StartupTest, DataFolderAndItsFilesArePrivateWhateverTheUmask) {
    DataDir dir;
    const std::filesystem::path data = dir.path() / "data";
    // The child process inherits this mask. With 0 nothing is taken away from the modes the game
    // asks for, so private files can only come from the game itself.
    const mode_t previous = ::umask(0);
    RunResult run = RunGame({"--headless", "--data-dir", data.string(), "--seconds", "2"});
    ::umask(previous);
    EXPECT_EQ(run.status, 0) << run.output;
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(data).permissions(), perms::owner_all);
    for (const auto& entry : std::filesystem::directory_iterator(data))
        EXPECT_EQ(entry.status().permissions() & (perms::group_all | perms::others_all), perms::none)
            << entry.path();
    // The loop above would pass on an empty folder; this proves there was a file to look at.
    EXPECT_TRUE(std::filesystem::exists(data / "log.txt"));
}

TEST(StartupTest, StoreMadeBeforehandIsKept) {
    DataDir dir;
    Sqlite(dir,
           "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL); INSERT INTO prefs "
           "VALUES('Music', 0);");
    RunResult run = RunGame({"--headless", "--data-dir", dir.str(), "--seconds", "1"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Sqlite(dir, "SELECT value FROM prefs WHERE key='Music'"), "0\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.sqlite3.corrupt-1"));
}

TEST(StartupTest, BadCommandLinesGiveOneLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"}, {"--seconds", "soon"}, {"--settings", "/nonexistent/settings.json"}, {"--seconds"}};
    for (const auto& args : cases) {
        RunResult run = RunGame(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}

TEST(StartupTest, HelpAndVersion) {
    RunResult help = RunGame({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--data-dir"), std::string::npos);
    RunResult version = RunGame({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.rfind("tracetint ", 0), 0u);
}

// Nothing can be written where the store should be: play goes on, its progress held in memory.
TEST(StartupTest, AStoreThatCannotBeOpenedLeavesPlayGoingInMemory) {
    DataDir dir;
    // A folder under the store's own file name makes opening it fail.
    std::filesystem::create_directories(dir.path() / "prefs.sqlite3");
    RunResult run = RunGame({"--headless", "--data-dir", dir.str(), "--autoplay", "2"});
    EXPECT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> log = dir.Lines("log.txt");
    // Exactly one line about the store, although two levels are played with progress to keep.
    EXPECT_EQ(std::count_if(
                  log.begin(), log.end(),
                  [](const std::string& line) { return line.find("Preference store") != std::string::npos; }),
              1);
    EXPECT_TRUE(Has(log, "Autoplay: 2 levels played"));
}

// A file nested far deeper than any of ours is refused at start with the usual one line.
TEST(StartupTest, DeeplyNestedSettingsAndRemoteConfigurationGiveOneLineAndStatusTwo) {
    DataDir dir;
    std::ofstream deep(dir.path() / "deep.json");
    deep << "{\"levelsnew\":";
    // One brace opens before the loop and 100000 in it, and as many close below, so the text is
    // valid JSON and only its depth can be refused.
    for (int i = 0; i < 100000; ++i)
        deep << "{\"a\":";
    deep << "1" << std::string(100000, '}') << "}";
    // The stream lives until the end of the test, so without this close the game could read a file
    // whose last part is still in the buffer.
    deep.close();
    const std::string file = (dir.path() / "deep.json").string();
    for (const char* option : {"--settings", "--remote-config"}) {
        RunResult run = RunGame({"--headless", "--data-dir", dir.str(), "--seconds", "8", option, file});
        EXPECT_EQ(run.status, 2) << option << ": " << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        EXPECT_NE(run.output.find("nested deeper than 64 levels"), std::string::npos) << run.output;
    }
}

}  // namespace
