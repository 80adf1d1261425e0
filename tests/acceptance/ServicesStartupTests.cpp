/*
 * Runs the game binary headless in throwaway data folders and judges it by its exit status, its
 * output and the log.txt and analytics.jsonl it leaves behind. A test that needs a remote
 * configuration writes served.json first and passes its path, so the fetch reads a local file. The
 * level order test starts the game twice in one folder, because what the first run stored decides
 * what the second one plays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "BinaryRunner.h"

using namespace acceptance;

namespace {

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ServicesStartupTest, RemoteConfigurationIsFetchedOnceAndAppliedAfterTheWait) {
    DataDir dir;
    const std::string served = (dir.path() / "served.json").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game opens it. The value of levelsnew is itself JSON held as text, hence the
    // escaped quotes.
    std::ofstream(served) << R"({"levelsnew": "{\"Levels\":[1,0]}", "loading": "true", "allpopup": "false"})";
    RunResult run =
        RunGame({"--headless", "--data-dir", dir.str(), "--seconds", "7", "--remote-config", served});
    ASSERT_EQ(run.status, 0) << run.output;
    const auto log = dir.Lines("log.txt");
    EXPECT_TRUE(Has(log, "Fetch completed successfully!"));
    EXPECT_TRUE(Has(log, "levelsnew: {\"Levels\":[1,0]}"));
    EXPECT_TRUE(Has(log, "loading: True"));
    EXPECT_TRUE(Has(log, "popup: False"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "Fetching data..."), 1);
    const std::string analytics = dir.ReadFile("analytics.jsonl");
    EXPECT_NE(analytics.find(R"({"service":"events","event":"collection_enabled","enabled":true})"),
              std::string::npos);
}

TEST(ServicesStartupTest, MemoryFigureFromTheCommandLineDecidesWhetherAdvertsLoad) {
    const std::pair<const char*, bool> cases[] = {{"1500", false}, {"4096", true}};
    for (auto [megabytes, loads] : cases) {
        DataDir dir;
        RunResult run =
            RunGame({"--headless", "--data-dir", dir.str(), "--seconds", "1", "--system-ram-mb", megabytes});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(Has(dir.Lines("log.txt"), "Rewarded loading start=>"), loads) << megabytes;
    }
}

// The pictures of the first `count` level objects of the run; autoplay may start one more before it quits.
std::vector<std::string> LevelPictures(const DataDir& dir, std::size_t count) {
    std::vector<std::string> pictures;
    const std::string prefix = "Level object \"";
    for (const std::string& line : dir.Lines("log.txt")) {
        // For Level object "sun" the prefix takes 14 of the 18 characters, and 18 - 14 - 1 leaves
        // the 3 of sun without the closing quote.
        if (line.rfind(prefix, 0) == 0)
            pictures.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 1));
    }
    // The smaller size is taken so that resize never pads a short run with empty names.
    pictures.resize(std::min(pictures.size(), count));
    return pictures;
}

// The fetch lands during the first level: an order applied then would show one picture twice and
// skip another. Each run plays one order; a fetched one is played from the next start.
TEST(ServicesStartupTest, ARunPlaysOneLevelOrderAndAFetchedOrderServesFromTheNextStart) {
    DataDir shipped;
    ASSERT_EQ(RunGame({"--headless", "--data-dir", shipped.str(), "--autoplay", "3"}).status, 0);
    EXPECT_EQ(LevelPictures(shipped, 3), (std::vector<std::string>{"balloon", "sun", "apple"}));

    DataDir dir;
    const std::string served = (dir.path() / "served.json").string();
    // Position 3, counted from 0, holds 4 here. Three levels finished in the first run put the
    // second start at that position, so lollipop shows the fetched order in use.
    std::ofstream(served) << R"({"levelsnew": "{\"Levels\":[0,1,2,4,3,5,6,7,8,9,10,11,12]}"})";
    ASSERT_EQ(
        RunGame({"--headless", "--data-dir", dir.str(), "--autoplay", "3", "--remote-config", served}).status,
        0);
    EXPECT_EQ(LevelPictures(dir, 3), (std::vector<std::string>{"balloon", "sun", "apple"}));
    ASSERT_EQ(
        RunGame({"--headless", "--data-dir", dir.str(), "--autoplay", "1", "--remote-config", served}).status,
        0);
    EXPECT_EQ(LevelPictures(dir, 1), (std::vector<std::string>{"lollipop"}));
}

TEST(ServicesStartupTest, BrokenRemoteConfigurationFileStopsTheStartWithOneLine) {
    DataDir dir;
    const std::string served = (dir.path() / "served.json").string();
    // Well-formed JSON of the wrong shape, so the check for an object is reached rather than a
    // parse error.
    std::ofstream(served) << "[\"not an object\"]";
    RunResult run = RunGame({"--headless", "--data-dir", dir.str(), "--remote-config", served});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_NE(run.output.find(served + " must hold a JSON object"), std::string::npos) << run.output;
}

}  // namespace
