/*
 * Plays the mask levels of a fresh install through to the main mode, and checks how a level order
 * from a remote configuration is applied. The first test counts scenes and analytics events over
 * one long run. The second uses LastMaskPicture, which needs two runs on the same data folder, and
 * tells the orders apart by the picture that comes last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BinaryRunner.h"

using namespace acceptance;
using nlohmann::json;

namespace {

std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0)
            found.push_back(line);
    return found;
}

TEST(MaskModeTest, AFreshInstallPlaysTheThirteenMaskLevelsThenTheMainMode) {
    DataDir dir;
    // Thirteen mask levels plus one of the main mode, so the run crosses the border between them.
    RunResult run = RunGame({"--headless", "--data-dir", dir.str(), "--autoplay", "14"});
    ASSERT_EQ(run.status, 0) << run.output;
    // Level counts from 0 and LevelNumber from 1, so after fourteen levels they stand at 14 and 15
    // for the same next level.
    EXPECT_EQ(StoredPreference(dir, "Level"), 14);
    EXPECT_EQ(StoredPreference(dir, "LevelNumber"), 15);
    EXPECT_EQ(StoredPreference(dir, "key0"), 1);
    EXPECT_EQ(StoredPreference(dir, "FlagPopup"), 1);

    const std::vector<std::string> scenes = LinesStartingWith(dir.Lines("log.txt"), "Loaded scene");
    // One Loading, thirteen GameMask and one Game make fifteen; a scene loaded twice would break
    // the sum.
    ASSERT_EQ(scenes.size(), 15u);
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Loaded scene \"GameMask\""), 13);
    EXPECT_EQ(scenes.back(), "Loaded scene \"Game\"");

    int attribution = 0;
    std::vector<std::string> progression;
    for (const std::string& line : dir.Lines("analytics.jsonl")) {
        json event = json::parse(line);
        if (event["service"] == "attribution")
            ++attribution;
        if (event["service"] == "progression" && event["event"] == "progression")
            progression.push_back(std::to_string(event["status"].get<int>()) +
                                  event["tier2"].get<std::string>());
    }
    EXPECT_EQ(attribution, 1);
    for (int level = 1; level <= 14; ++level) {
        for (const char* status : {"1", "2"}) {
            // Gives "1Level3" for the start of the third level and "2Level3" for its end. The
            // parentheses make a std::string first; status + "Level" alone would try to add two
            // pointers.
            const std::string wanted = status + ("Level" + std::to_string(level));
            EXPECT_EQ(std::count(progression.begin(), progression.end(), wanted), 1) << wanted;
        }
    }
}

// The last mask level's picture under a served level order. A fetched order is played from the next
// start, so a first run fetches it.
std::string LastMaskPicture(const std::string& levelsnew) {
    DataDir dir;
    const std::string file = (dir.path() / "remote.json").string();
    // levelsnew is JSON text inside a JSON string, and dump escapes its quotes. The temporary
    // stream closes the file here, before the first run reads it.
    std::ofstream(file) << json{
        {"levelsnew", levelsnew},
        {"loading", "false"},
        {"popup", "false"},
        {"flagpopup", "false"},
        {"allpopup", "false"}}.dump();
    // Plays nothing; it only gives the game time to fetch the order and keep it for the second
    // run.
    EXPECT_EQ(
        RunGame({"--headless", "--data-dir", dir.str(), "--remote-config", file, "--seconds", "7"}).status,
        0);
    RunResult run =
        RunGame({"--headless", "--data-dir", dir.str(), "--remote-config", file, "--autoplay", "13"});
    EXPECT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> levels = LinesStartingWith(dir.Lines("log.txt"), "Level object");
    return levels.empty() ? std::string() : levels.back();
}

TEST(MaskModeTest, AServedPermutationOrdersTheLevelsAndAnythingElseIsIgnored) {
    // The reversed list puts picture 0, the balloon, last. The next two are no permutations of 0
    // to 12: one repeats 0 and lacks 12, the other has 13 in place of 12. Both must fall back to
    // the built-in order, which ends with the sailboat.
    EXPECT_EQ(LastMaskPicture(R"({"Levels":[12,11,10,9,8,7,6,5,4,3,2,1,0]})"), "Level object \"balloon\"");
    EXPECT_EQ(LastMaskPicture(R"({"Levels":[0,0,1,2,3,4,5,6,7,8,9,10,11]})"), "Level object \"sailboat\"");
    EXPECT_EQ(LastMaskPicture(R"({"Levels":[0,1,2,3,4,5,6,7,8,9,10,11,13]})"), "Level object \"sailboat\"");
}

}  // namespace
