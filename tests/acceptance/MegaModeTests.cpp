/*
 * Colours the first mega picture through the real game and checks that its progress survives
 * between runs, even when the process is killed. The stored draw index is the 0-based number of
 * the last finished part, while the log counts parts from 1; the tests convert between the two.
 * FinishedParts reads the log and Range builds the list it should match.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "BinaryRunner.h"

using namespace acceptance;
using nlohmann::json;

namespace {

// The first mega picture, the garden, has 13 parts.
constexpr int kGardenParts = 13;

// Takes ready-made SQL rows such as "('Level', 13), ('MegaLevelDrawIndex_0', 2)". The table must
// not exist yet, so call it once per folder, before the game runs.
void Store(const DataDir& dir, const std::string& values) {
    Sqlite(dir,
           "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL); INSERT INTO prefs VALUES " +
               values + ";");
}

std::string PartLine(int part) {
    return "Mega picture 1: part " + std::to_string(part) + " of " + std::to_string(kGardenParts) +
           " finished";
}

// The 1-based parts the log reports finished, in order.
std::vector<int> FinishedParts(const DataDir& dir) {
    std::vector<int> parts;
    // Whole lines are compared, so part 1 is not mistaken for part 10 to 13. A part logged twice
    // appears twice and makes the comparison with Range fail.
    for (const std::string& line : dir.Lines("log.txt"))
        for (int part = 1; part <= kGardenParts; ++part)
            if (line == PartLine(part))
                parts.push_back(part);
    return parts;
}

// Both ends are included, and from greater than to gives an empty list.
std::vector<int> Range(int from, int to) {
    std::vector<int> parts;
    for (int part = from; part <= to; ++part)
        parts.push_back(part);
    return parts;
}

std::vector<std::string> MegaRun(const DataDir& dir) {
    return {"--headless", "--data-dir", dir.str(), "--autoplay", "1", "--autoplay-mode", "mega"};
}

TEST(MegaModeTest, AutoplayColoursTheFirstPictureFromTheGalleryAndReturnsToTheLevelScreen) {
    DataDir dir;
    Store(dir, "('Level', 13)");
    RunResult run = RunGame(MegaRun(dir));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(StoredPreference(dir, "MegaLevelDrawIndex_0"), kGardenParts - 1);
    EXPECT_EQ(StoredPreference(dir, "IsCompletet" + std::to_string(kGardenParts - 1)), 1);
    EXPECT_EQ(FinishedParts(dir), Range(1, kGardenParts));

    const std::vector<std::string> log = dir.Lines("log.txt");
    auto mega = std::find(log.begin(), log.end(), "Loaded scene \"MegaGame\"");
    ASSERT_NE(mega, log.end());
    // Searches from the MegaGame line on, because Game was also loaded before it and that line
    // would prove no return.
    EXPECT_NE(std::find(mega, log.end(), "Loaded scene \"Game\""), log.end());

    std::vector<std::string> progression;
    for (const std::string& line : dir.Lines("analytics.jsonl")) {
        const json event = json::parse(line);
        if (event.value("event", "") != "progression")
            continue;
        // The service is tested first on purpose: event is const, and operator[] on a const json
        // needs the key to exist, so tier2 and stage are read only from the service that carries
        // them.
        if (event["service"] == "progression" && event["tier2"] == "MegaLevel1")
            progression.push_back("progression " + std::to_string(event["status"].get<int>()));
        if (event["service"] == "statistics" && event["stage"] == "MegaLevel1")
            progression.push_back("statistics " + std::to_string(event["type"].get<int>()));
    }
    for (const char* wanted : {"progression 1", "progression 2", "statistics 0", "statistics 1"})
        EXPECT_EQ(std::count(progression.begin(), progression.end(), wanted), 1) << wanted;
}

TEST(MegaModeTest, AStoredDrawIndexResumesAtTheNextPart) {
    DataDir dir;
    Store(dir, "('Level', 13), ('MegaLevelDrawIndex_0', 2)");
    RunResult run = RunGame(MegaRun(dir));
    ASSERT_EQ(run.status, 0) << run.output;
    // Index 2 means parts 1 to 3 are finished, so the run has to begin with part 4.
    EXPECT_EQ(FinishedParts(dir), Range(4, kGardenParts));
    EXPECT_EQ(StoredPreference(dir, "MegaLevelDrawIndex_0"), kGardenParts - 1);
}

TEST(MegaModeTest, AGameKilledMidPictureResumesAfterTheLastPartItReported) {
    DataDir dir;
    Store(dir, "('Level', 13)");
    const std::vector<std::string> args = MegaRun(dir);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must not return into the test: it either becomes the game or leaves through _exit,
    // which skips destructors, so it cannot remove the data folder the parent still uses.
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(TRACETINT_BINARY)};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        // execv finds the end of the arguments by this null pointer. The others point into args,
        // which stays alive until the call.
        argv.push_back(nullptr);
        ::execv(TRACETINT_BINARY, argv.data());
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // Polls the log every millisecond to kill soon after the third part, while later parts are
    // still to do. The deadline keeps a stuck game from hanging the test.
    while (FinishedParts(dir).size() < 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // False when the game ended by itself; the kill then interrupted nothing and the rest would
    // prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before it could be killed";

    // Read again after the process is gone, since more parts may have been logged between the last
    // poll and the kill.
    const std::vector<int> before = FinishedParts(dir);
    ASSERT_GE(before.size(), 3u);
    ASSERT_LT(before.back(), kGardenParts) << "killed too late to resume";
    // Every part the log reported was stored first.
    const int stored = StoredPreference(dir, "MegaLevelDrawIndex_0");
    // With part 3 reported last, the index must be at least 2. It may be higher, because the kill
    // can fall between storing a part and logging it.
    EXPECT_GE(stored, before.back() - 1);

    RunResult run = RunGame(MegaRun(dir));
    ASSERT_EQ(run.status, 0) << run.output;
    // A stored index of 2 makes part 4 the next: one step on, and one more for counting from 1.
    // The log must hold only this run's parts for the lists to be equal.
    EXPECT_EQ(FinishedParts(dir), Range(stored + 2, kGardenParts));
    EXPECT_EQ(StoredPreference(dir, "IsCompletet" + std::to_string(kGardenParts - 1)), 1);
}

}  // namespace
