/*
 * Runs the built game as a separate process to export a timelapse, then decodes the WebP and
 * compares its last frame with the picture the game kept. The first test seeds a data folder, lets
 * the game play into it, exports from it and reads the kept picture's file name back from the
 * database, so its steps depend on that order. The second covers requests that cannot be met. Each
 * test works in its own temporary folder and removes it at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <webp/demux.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/TimelapseExport.h"
#include "engine/Texture2D.h"
#include "platform/FontLocator.h"
#include "platform/SoftwarePictureCapture.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be decoded leaves the zeros and a null last image, which callers test before
// they use the rest.
struct Decoded {
    int width = 0;
    int height = 0;
    int frames = 0;
    int lastTimestampMs = 0;
    engine::Texture2DPtr last;  // row 0 at the bottom, as the engine holds images
};

// Every frame of an animated WebP, keeping the last.
Decoded DecodeWebp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // WebPData only points at the bytes, so the vector has to outlive the decoder.
    WebPData data{bytes.data(), bytes.size()};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    // Sets the byte order that p[0] to p[3] are read in below.
    options.color_mode = MODE_RGBA;
    Decoded decoded;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    if (!decoder)
        return decoded;
    WebPAnimInfo info;
    WebPAnimDecoderGetInfo(decoder, &info);
    decoded.width = static_cast<int>(info.canvas_width);
    decoded.height = static_cast<int>(info.canvas_height);
    std::uint8_t* rgba = nullptr;
    int timestamp = 0;
    // The decoder owns the rgba buffer and reuses it for the next frame, so the pixels are copied
    // out in each pass. The timestamp is the time at which the frame ends, which makes the last
    // one the length of the whole animation.
    while (WebPAnimDecoderHasMoreFrames(decoder) && WebPAnimDecoderGetNext(decoder, &rgba, &timestamp)) {
        ++decoded.frames;
        decoded.lastTimestampMs = timestamp;
        decoded.last = std::make_shared<engine::Texture2D>(decoded.width, decoded.height);
        for (int y = 0; y < decoded.height; ++y) {
            for (int x = 0; x < decoded.width; ++x) {
                const std::uint8_t* p = rgba + (static_cast<std::size_t>(y) * decoded.width + x) * 4;
                // WebP rows run from the top and the engine's from the bottom: in an image 4 high,
                // decoded row 0 becomes row 3.
                decoded.last->SetPixel32(x, decoded.height - 1 - y, {p[0], p[1], p[2], p[3]});
            }
        }
    }
    WebPAnimDecoderDelete(decoder);
    return decoded;
}

int RunGame(const std::string& arguments) {
    const std::string command = std::string("'") + TRACETINT_BINARY + "' " + arguments + " > /dev/null 2>&1";
    // std::system returns a wait status, from which the exit code has to be taken out.
    return WEXITSTATUS(std::system(command.c_str()));
}

// Errors are merged into the returned text, so a test can look for a message whichever stream it
// went to. A pipe that cannot be opened gives an empty text.
std::string Output(const std::string& arguments) {
    const std::string command = std::string("'") + TRACETINT_BINARY + "' " + arguments + " 2>&1";
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        // A line longer than the buffer arrives in pieces and is joined again by the appending.
        while (std::fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        ::pclose(pipe);
    }
    return text;
}

TEST(TimelapseExportTest, TheNewestTimelapseIsAFifteenSecondWebpEndingInTheKeptPicture) {
    // The process id keeps runs at the same time apart, and leftovers under the same name are
    // cleared first.
    const fs::path dir = fs::temp_directory_path() / ("tt-timelapse-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string data = "--data-dir '" + dir.string() + "'";
    // The database is made before the game first opens it, so the play starts from the stored
    // level 13.
    ASSERT_EQ(std::system(("sqlite3 '" + (dir / "prefs.sqlite3").string() +
                           "' \"CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL); "
                           "INSERT INTO prefs VALUES('Level', 13);\"")
                              .c_str()),
              0);
    ASSERT_EQ(RunGame("--headless " + data + " --autoplay 2"), 0);
    const fs::path webp = dir / "out.webp";
    // Position 1 is the newest picture, the same one that the query below finds as the highest id.
    const std::string said = Output(data + " --export-timelapse 1 '" + webp.string() + "'");
    EXPECT_NE(said.find("The replay ends in the kept picture\n"), std::string::npos) << said;

    const Decoded decoded = DecodeWebp(webp);
    ASSERT_TRUE(decoded.last) << "no frames in " << webp;
    ASSERT_EQ(std::system(("sqlite3 '" + (dir / "prefs.sqlite3").string() +
                           "' 'SELECT file FROM pictures ORDER BY id DESC LIMIT 1' > '" +
                           (dir / "newest.txt").string() + "'")
                              .c_str()),
              0);
    std::string newest;
    std::getline(std::ifstream(dir / "newest.txt"), newest);
    std::string error;
    const platform::SoftwarePictureCapture reader(platform::FontLocator::Choose({}));
    // The database holds the file name relative to the data folder.
    const engine::Texture2DPtr kept = reader.ReadPng((dir / newest).string(), error);
    ASSERT_TRUE(kept) << error;

    EXPECT_EQ(decoded.width, app::TimelapseExport::kWidth);
    // The width is fixed and the height follows from the kept picture's proportions.
    EXPECT_EQ(decoded.height, app::TimelapseExport::HeightFor(kept->width(), kept->height()));
    EXPECT_GE(decoded.frames, 100);
    // The length may be off by one second either way.
    EXPECT_NEAR(decoded.lastTimestampMs, app::TimelapseExport::kSeconds * 1000, 1000);
    // The kept picture goes through the exporter's own scaling first; after that every pixel has
    // to match exactly, with no tolerance for compression loss.
    const engine::Texture2DPtr wanted = app::TimelapseExport::FrameOf(kept, decoded.width, decoded.height);
    EXPECT_TRUE(decoded.last->pixels() == wanted->pixels()) << "the last frame is not the kept picture";
    fs::remove_all(dir);
}

TEST(TimelapseExportTest, AskingForAPictureThatIsNotKeptSaysHowManyThereAre) {
    const fs::path dir = fs::temp_directory_path() / ("tt-timelapse-none-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string said = Output("--data-dir '" + dir.string() + "' --export-timelapse 1 '" +
                                    (dir / "out.webp").string() + "'");
    EXPECT_NE(said.find("there are 0 kept pictures"), std::string::npos) << said;
    // Positions count from 1, so 0 is a usage error with status 2.
    EXPECT_EQ(RunGame("--data-dir '" + dir.string() + "' --export-timelapse 0 x.webp"), 2);
    fs::remove_all(dir);
}

}  // namespace
