/*
 * Checks that finished pictures are kept as PNG files with a matching row in the pictures table,
 * and that they can be exported. Tests play levels through the real game, then read the table with
 * Rows and follow the file column to the PNG on disk with FileOf. The last two tests put a plain
 * file where a folder is needed, to force the write to fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "BinaryRunner.h"

using namespace acceptance;
namespace fs = std::filesystem;

namespace {

// Unlike a plain CREATE and INSERT this can be repeated on a folder the game has already used,
// which the replay test needs to set Level back from 14 to 13.
void StoreLevel(const DataDir& dir, int level) {
    Sqlite(dir,
           "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL); "
           "INSERT OR REPLACE INTO prefs VALUES('Level', " +
               std::to_string(level) + ");");
}

// The rows of the pictures table, newest first, as "name mode file".
std::vector<std::string> Rows(const DataDir& dir) {
    // The file comes last in each row because FileOf cuts at the last space; names and modes may
    // then hold any text without a line break.
    std::istringstream lines(
        Sqlite(dir, "SELECT name || ' ' || mode || ' ' || file FROM pictures ORDER BY id DESC;"));
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    return rows;
}

// Binary mode keeps the bytes unchanged for the comparisons. A file that cannot be opened gives an
// empty string, not an error.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Width and height from a PNG's header; zeros when the file is no PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const fs::path& file) {
    const std::string bytes = Bytes(file);
    // Width and height end at byte 24: 8 bytes of signature, 8 of chunk length and type, then two
    // 4-byte numbers. Shorter files must be turned away before word reads them.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0)
        return {0, 0};
    // PNG numbers are big-endian: the bytes 00 00 04 38 give 4 * 256 + 56 = 1080. The cast to
    // unsigned char keeps bytes from 0x80 up from being sign-extended over the higher bits.
    auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return {word(16), word(20)};
}

std::string FileOf(const std::string& row) {
    // For "pig main pictures/a.png" this gives "pictures/a.png", a path relative to the data
    // folder. Without a space, rfind gives npos, npos + 1 wraps to 0 and the whole row is
    // returned.
    return row.substr(row.rfind(' ') + 1);
}

TEST(KeptPicturesTest, ThreeAutoplayedLevelsLeaveThreePrivatePngsListedNewestFirstAndExportable) {
    DataDir dir;
    StoreLevel(dir, 13);
    RunResult run = RunGame({"--headless", "--data-dir", dir.str(), "--autoplay", "3"});
    ASSERT_EQ(run.status, 0) << run.output;

    const std::vector<std::string> rows = Rows(dir);
    ASSERT_EQ(rows.size(), 3u);
    // Newest first, so this is the reverse of the playing order: strawberry belongs to stored
    // level 13 and pig to 15.
    const char* names[] = {"pig main", "ladybug main", "strawberry main"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].rfind(names[i], 0), 0u) << rows[i];
        const fs::path png = dir.path() / FileOf(rows[i]);
        const auto [width, height] = PngSize(png);
        // The longer side is 1080 whatever the picture's shape; the shorter one only has to be
        // more than zero.
        EXPECT_EQ(std::max(width, height), 1080u) << png;
        EXPECT_GT(std::min(width, height), 0u) << png;
        // Masking with perms::all leaves the nine read, write and execute bits, which must be
        // exactly 0600.
        EXPECT_EQ(fs::status(png).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    // Counts the folder itself as well, so a PNG without a row in the table would be noticed.
    EXPECT_EQ(std::count_if(fs::directory_iterator(dir.path() / "pictures"), fs::directory_iterator(),
                            [](const fs::directory_entry& e) { return e.path().extension() == ".png"; }),
              3);

    const fs::path out = dir.path() / "exported";
    RunResult exported = RunGame({"--data-dir", dir.str(), "--export-pictures", out.string()});
    ASSERT_EQ(exported.status, 0) << exported.output;
    EXPECT_NE(exported.output.find("Exported 3 pictures"), std::string::npos) << exported.output;
    for (const std::string& row : rows) {
        const fs::path kept = dir.path() / FileOf(row);
        // The export keeps the file names and must copy the pictures byte for byte.
        EXPECT_EQ(Bytes(out / kept.filename()), Bytes(kept)) << row;
    }
}

TEST(KeptPicturesTest, PlayingTheSamePictureAgainAddsAnEntryAndOverwritesNone) {
    DataDir dir;
    for (int run = 0; run < 2; ++run) {
        // The first run moves the level on, so it is set back before each run to get the same
        // picture twice.
        StoreLevel(dir, 13);
        ASSERT_EQ(RunGame({"--headless", "--data-dir", dir.str(), "--autoplay", "1"}).status, 0);
    }
    const std::vector<std::string> rows = Rows(dir);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rfind("strawberry main", 0), 0u);
    EXPECT_EQ(rows[1].rfind("strawberry main", 0), 0u);
    EXPECT_NE(FileOf(rows[0]), FileOf(rows[1]));
    for (const std::string& row : rows)
        EXPECT_TRUE(fs::exists(dir.path() / FileOf(row))) << row;
}

TEST(KeptPicturesTest, EveryModeKeepsItsFinishedPictureUnderItsMode) {
    struct Case {
        std::vector<std::string> mode;
        std::string row;
    };
    // No level is stored for any case. Without a mode argument a fresh install therefore plays its
    // first mask level, the balloon.
    const Case cases[] = {{{}, "balloon mask"},
                          {{"--autoplay-mode", "magic"}, "magic-garden magic"},
                          {{"--autoplay-mode", "flag"}, "flag-france flag"},
                          {{"--autoplay-mode", "mega"}, "garden mega"}};
    for (const Case& c : cases) {
        DataDir dir;
        std::vector<std::string> args = {"--headless", "--data-dir", dir.str(), "--autoplay", "1"};
        args.insert(args.end(), c.mode.begin(), c.mode.end());
        RunResult run = RunGame(args);
        ASSERT_EQ(run.status, 0) << c.row << run.output;
        const std::vector<std::string> rows = Rows(dir);
        ASSERT_EQ(rows.size(), 1u) << c.row;
        EXPECT_EQ(rows[0].rfind(c.row, 0), 0u) << rows[0];
    }
}

TEST(KeptPicturesTest, APictureThatCannotBeWrittenIsLoggedAndTheProgressStillMoves) {
    DataDir dir;
    StoreLevel(dir, 13);
    // The temporary stream is closed at the end of this statement, so the file is on disk before
    // the game starts and blocks the folder of that name.
    std::ofstream(dir.path() / "pictures") << "a file where the folder should be";
    RunResult run = RunGame({"--headless", "--data-dir", dir.str(), "--autoplay", "1"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(StoredPreference(dir, "Level"), 14);
    // A picture that was not written must not leave a row pointing at a missing file.
    EXPECT_TRUE(Rows(dir).empty());
    const std::string log = dir.ReadFile("log.txt");
    EXPECT_NE(log.find("Pictures folder"), std::string::npos) << log;
}

TEST(KeptPicturesTest, AnExportThatCannotBeMadeSaysWhereAndFails) {
    DataDir dir;
    StoreLevel(dir, 13);
    // Keeps one picture first, so that the export has something to write when it meets the blocked
    // path.
    ASSERT_EQ(RunGame({"--headless", "--data-dir", dir.str(), "--autoplay", "1"}).status, 0);
    std::ofstream(dir.path() / "blocked") << "not a folder";
    RunResult run =
        RunGame({"--data-dir", dir.str(), "--export-pictures", (dir.path() / "blocked").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("blocked"), std::string::npos) << run.output;
}

}  // namespace
