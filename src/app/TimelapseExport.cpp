/*
 * Turns the recorded input of a kept picture into an animation by replaying it in a world without
 * a window and drawing the picture at even steps. Write runs the replay until its callback
 * delivers the finished picture, an error appears or the frame limit is reached. The finished
 * picture becomes the last frame and is compared with the kept one. ExportTimelapse wraps this for
 * the command line: it picks the record, keeps a capture backend installed during the replay and
 * prints progress. Errors travel as text in the result.
 */
#include "app/TimelapseExport.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/AssetLoader.h"
#include "engine/InputTape.h"
#include "engine/PictureAlbum.h"
#include "engine/PictureCapture.h"
#include "engine/PlayerPrefs.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "game/core/PictureKeeping.h"
#include "game/services/AnalyticsLog.h"
#include "platform/HeadlessLoop.h"
#include "platform/SoftwarePictureCapture.h"
#include "platform/WebpAnimation.h"
#include "scenes/SceneRegistry.h"

namespace app {

namespace {

bool SamePixels(const engine::Texture2D& a, const engine::Texture2D& b) {
    // The sizes matter too, since a 2 by 3 and a 3 by 2 image can hold the same run of pixels.
    return a.width() == b.width() && a.height() == b.height() && a.pixels() == b.pixels();
}

}  // namespace

int TimelapseExport::HeightFor(int keptWidth, int keptHeight) {
    // Keeps the proportions: a picture twice as tall as wide gets a height of twice kWidth. The
    // kept width must not be 0, and a very flat picture still gets one row.
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(kWidth) * keptHeight / keptWidth)));
}

engine::Texture2DPtr TimelapseExport::FrameOf(const engine::Texture2DPtr& image, int width, int height) {
    engine::Texture2DPtr small = engine::PictureAlbum::Shrink(image, width, height);
    if (small->width() == width && small->height() == height)
        return small;
    auto frame = std::make_shared<engine::Texture2D>(width, height);
    frame->Fill({255, 255, 255, 255});
    // A shrunken image that does not fill the frame is centred on white. With 9 columns to spare,
    // 4 go to the left and 5 to the right.
    const int left = (width - small->width()) / 2;
    const int bottom = (height - small->height()) / 2;
    for (int y = 0; y < small->height(); ++y) {
        for (int x = 0; x < small->width(); ++x)
            frame->SetPixel32(left + x, bottom + y, small->GetPixel32(x, y));
    }
    return frame;
}

TimelapseExport::Result TimelapseExport::Write(const engine::PictureRecord& record, const std::string& path,
                                               const std::function<void(float)>& progress) {
    Result result;
    std::optional<engine::Tape> tape = game::PictureKeeping::ReadTape(record, result.error);
    if (!tape)
        return result;
    const engine::Texture2DPtr kept = engine::PictureAlbum::Load(record, result.error);
    if (!kept)
        return result;
    const int height = HeightFor(kept->width(), kept->height());
    auto animation = platform::WebpAnimation::Create(kWidth, height, result.error);
    if (!animation)
        return result;

    game::PictureKeeping::RestoreStartOf(*tape);
    game::AnalyticsLog::Close();
    engine::Screen::SetResolution(tape->screenWidth, tape->screenHeight);
    const long long tapeFrames = static_cast<long long>(tape->frames.size());
    // Never below 1, so an empty tape does not lead to a division by zero in the next line.
    const long long wanted = std::min<long long>(kSeconds * kFramesPerSecond, std::max(1LL, tapeFrames));
    // Rounded up so that the sampled frames do not exceed the wanted number. If 300 are wanted
    // from a tape of 1000, every is 1299 / 300 = 4, which samples 250 frames.
    const long long every = std::max(1LL, (tapeFrames + wanted - 1) / wanted);
    // The added 1 is the finished picture, so those 250 samples share the running time as 251
    // frames.
    const int frameMs = static_cast<int>(kSeconds * 1000 / std::max(1LL, tapeFrames / every + 1));

    engine::World world;
    // As in the headless run that recorded it, each load completes in the frame after it was asked for.
    engine::AssetLoader::Current().SetDeterministic(true);
    scenes::RegisterScenes(world.scenes());
    // The tape is moved away here, so its length and screen size have to be read before this line.
    auto shared = std::make_shared<const engine::Tape>(std::move(*tape));
    if (!game::PictureKeeping::Replay(record, shared, 1, [&](const engine::Transform& picture) {
            result.finished = engine::PictureAlbum::Draw(picture);
        })) {
        result.error = "picture \"" + record.name + "\" has no mode to be replayed in";
        return result;
    }
    world.LoadPendingScene();
    // The extra frames let the game finish its picture after the input has ended, and the limit
    // stops a replay that never does.
    const long long limit = tapeFrames + platform::HeadlessLoop::FramesFor(kGraceSeconds);
    for (long long step = 0, played = 0; step < limit && !result.finished && result.error.empty(); ++step) {
        // Read before the step, so the frame in which the tape runs out is still treated as
        // played.
        const bool playing = engine::InputTape::Playing();
        world.Step(static_cast<float>(platform::HeadlessLoop::kFrameSeconds));
        // A picture finished during this step is skipped here because it is added after the loop.
        // With every at 4, played frames 0, 4 and 8 are drawn.
        if (!playing || result.finished || played++ % every != 0)
            continue;
        progress(engine::InputTape::PlayedShare());
        if (const engine::Transform* picture = game::PictureKeeping::CurrentPicture()) {
            // The frame number grows only when a picture was drawn, so a skipped one leaves no gap
            // in the timestamps, which start at 0.
            if (engine::Texture2DPtr drawn = engine::PictureAlbum::Draw(*picture))
                result.error = animation->Add(*FrameOf(drawn, kWidth, height), result.frames++ * frameMs);
        }
    }
    // Stands before the error checks so that it runs however the loop ended.
    game::PictureKeeping::FinishColourAgain();
    if (!result.error.empty())
        return result;
    if (!result.finished) {
        result.error = "the replay of \"" + record.name + "\" never finished its picture";
        return result;
    }
    result.error = animation->Add(*FrameOf(result.finished, kWidth, height), result.frames++ * frameMs);
    // The end time lies one frame length after the start of the last frame, so the finished
    // picture gets the same time as the others.
    if (result.error.empty())
        result.error = animation->Write(path, result.frames * frameMs);
    result.matchesKept = SamePixels(*result.finished, *kept);
    return result;
}

int ExportTimelapse(int index, const std::string& path, const platform::FontFace& font, std::ostream& out,
                    std::ostream& err) {
    const std::vector<engine::PictureRecord> records = engine::PictureStore::Newest();
    // Positions count from 1, and the range is checked before the cast, which would turn a
    // negative number into a huge one.
    if (index < 1 || index > static_cast<int>(records.size())) {
        err << "tracetint: --export-timelapse " << index << ": there are " << records.size()
            << " kept pictures\n";
        return 2;
    }
    const engine::PictureRecord& record = records[static_cast<std::size_t>(index - 1)];
    platform::SoftwarePictureCapture::Install(font);
    // Steps of a few percent move a progress bar smoothly enough without flooding a terminal.
    constexpr int kProgressStep = 5;
    // No percentage equals -1, so the first report is printed even at 0%.
    int shown = -1;
    const TimelapseExport::Result result = TimelapseExport::Write(record, path, [&](float share) {
        // Both divisions are whole, so a share of 0.38 is shown as 35, and repeats of the same
        // step are dropped below.
        const int percent = static_cast<int>(share * 100.0f) / kProgressStep * kProgressStep;
        if (percent == shown)
            return;
        shown = percent;
        out << TimelapseExport::kProgressLine << percent << "%" << std::endl;
    });
    // Removed before the result is looked at, so neither the failing nor the successful return
    // leaves the backend installed.
    engine::PictureCapture::SetBackend(nullptr);
    if (!result.error.empty()) {
        err << "tracetint: time-lapse of \"" << record.name << "\": " << result.error << '\n';
        return 2;
    }
    // A replay that ends in a different picture is only reported; the file is written and the
    // status is still 0.
    out << "Time-lapse of \"" << record.name << "\" (" << result.frames << " frames) written to " << path
        << '\n'
        << (result.matchesKept ? "The replay ends in the kept picture\n"
                               : "The replay ends in a picture other than the kept one\n");
    return 0;
}

}  // namespace app
