#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "BinaryRunner.h"

namespace {

// SDL's disk audio driver writes the mixer's output (signed 16-bit stereo at 44.1 kHz) to a file,
// and the dummy video driver gives the window without a display: a real run whose sound can be read.
class DiskAudioRun : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // The left channel of what the run played.
    std::vector<std::int16_t> LeftChannel() const {
        std::ifstream in(output, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> left;
        for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4)
            left.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                                     static_cast<unsigned char>(bytes[at + 1]) << 8));
        return left;
    }

    acceptance::DataDir data;
    std::string output = (data.path() / "output.raw").string();
};

constexpr int kRate = 44100;
constexpr int kWindow = kRate / 20;
// The "done" chime's upper note, C6; nothing else the game plays with the music off holds it.
constexpr double kChimeHz = 1046.5;
constexpr double kChimeAmplitude = 1000.0;

// Amplitude of one frequency in a block of samples (Goertzel).
double Amplitude(const std::int16_t* samples, int count, double hz) {
    const double k = 2.0 * std::cos(2.0 * std::numbers::pi * hz / kRate);
    double s1 = 0.0, s2 = 0.0;
    for (int i = 0; i < count; ++i) {
        const double s = samples[i] + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return std::sqrt(std::max(s1 * s1 + s2 * s2 - k * s1 * s2, 0.0)) / count;
}

// How many times the chime sounds: runs of 50 ms windows that hold its note.
int Chimes(const std::vector<std::int16_t>& left) {
    int chimes = 0;
    bool sounding = false;
    for (std::size_t at = 0; at + kWindow <= left.size(); at += kWindow) {
        const bool now = Amplitude(&left[at], kWindow, kChimeHz) > kChimeAmplitude;
        chimes += now && !sounding ? 1 : 0;
        sounding = now;
    }
    return chimes;
}

int LinesStartingWith(const acceptance::DataDir& data, const std::string& start) {
    int count = 0;
    for (const std::string& line : data.Lines("log.txt"))
        count += line.rfind(start, 0) == 0 ? 1 : 0;
    return count;
}

// The "done" chime follows every finished stroke and every confirmed colour group, although the
// sound source is stopped right after it (stroke change, next group, end of colouring).
TEST_F(DiskAudioRun, EveryFinishedStrokeAndConfirmedGroupIsHeardAsTheDoneChime) {
    acceptance::Sqlite(data,
                       "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL); "
                       "INSERT INTO prefs VALUES('Music', 0);");
    const acceptance::RunResult run =
        acceptance::RunGame({"--data-dir", data.str(), "--autoplay", "1", "--seconds", "120"});
    ASSERT_EQ(run.status, 0) << run.output;
    const int strokes = LinesStartingWith(data, "Start Pos >> ");
    const int groups = LinesStartingWith(data, "Stated Coloring");
    ASSERT_GT(strokes, 1);
    ASSERT_GT(groups, 0);
    EXPECT_EQ(Chimes(LeftChannel()), strokes + groups);
}

}  // namespace
