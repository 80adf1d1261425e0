/*
 * Checks the --screenshot option: the size of the picture, that equal headless runs give equal
 * pictures, and the error when the file cannot be written. Each run has a fresh data folder, so
 * nothing stored by one run can change the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "BinaryRunner.h"

namespace {

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Width and height from a PNG's header chunk; zero when the file is no PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::filesystem::path& file) {
    const std::string bytes = FileBytes(file);
    // Checks the full signature and that the first chunk is IHDR, since only then do bytes 16 to
    // 23 hold width and height. The length test comes first so that the later reads stay inside
    // the string.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        // Builds the number from its highest byte down: 00 00 07 80 gives 7 * 256 + 128 = 1920.
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return {word(16), word(20)};
}

TEST(Screenshot, AHeadlessRunWritesItsLastFrameAsAPortraitPng) {
    acceptance::DataDir data;
    const auto shot = data.path() / "shot.png";
    const acceptance::RunResult run = acceptance::RunGame(
        {"--headless", "--data-dir", data.path().string(), "--seconds", "1", "--screenshot", shot.string()});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(PngSize(shot), std::make_pair(1080u, 1920u));
    // A frame of one flat colour compresses to very little, so a minimum size tells a drawn
    // picture from an empty one.
    EXPECT_GT(std::filesystem::file_size(shot), 10000u) << "a picture, not a blank";
    EXPECT_NE(data.ReadFile("log.txt").find("Loaded scene \"Loading\""), std::string::npos);
}

// Every random choice of a headless run comes from its seeded source. The moments are ones where a
// stroke's praise picture (one of two, drawn at random) is on screen, in the first and second level.
TEST(Screenshot, TheSameHeadlessRunGivesTheSameScreenshotByteForByte) {
    for (const char* seconds : {"7", "8", "27.5", "30"}) {
        std::string shots[2];
        // Both runs get the same arguments and a new folder each; with a shared one, the second
        // would start from the first one's progress.
        for (std::string& shot : shots) {
            acceptance::DataDir data;
            const auto file = data.path() / "shot.png";
            const acceptance::RunResult run =
                acceptance::RunGame({"--headless", "--data-dir", data.str(), "--autoplay", "2", "--seconds",
                                     seconds, "--screenshot", file.string()});
            ASSERT_EQ(run.status, 0) << run.output;
            shot = FileBytes(file);
        }
        // Without this, two empty strings from unreadable files would count as equal.
        EXPECT_GT(shots[0].size(), 10000u);
        // Compared inside EXPECT_TRUE so that a failure prints the message and not two whole PNG
        // files.
        EXPECT_TRUE(shots[0] == shots[1]) << "the runs of " << seconds << " s differ";
    }
}

TEST(Screenshot, AFileThatCannotBeWrittenIsOneLineAndStatusTwo) {
    acceptance::DataDir data;
    // The folder "missing" is never created, so opening the file for writing has to fail.
    const std::string shot = (data.path() / "missing" / "shot.png").string();
    const acceptance::RunResult run = acceptance::RunGame(
        {"--headless", "--data-dir", data.path().string(), "--seconds", "0.1", "--screenshot", shot});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("tracetint: cannot write " + shot), std::string::npos) << run.output;
}

}  // namespace
