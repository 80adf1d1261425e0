/*
 * Saves one video at a time by running the game's executable as a child process and turning the
 * lines it prints into a progress fraction and a final message. Start launches the child; Progress
 * and TakeResult are then polled, and both take in its output through Read. The child stays held
 * until TakeResult sees it exit and drops it, and until then Start refuses another video.
 */
#include "app/TimelapseVideos.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "app/TimelapseExport.h"

namespace app {

void TimelapseVideos::Install(std::string dataDir) {
    engine::PictureVideo::SetBackend(std::make_shared<TimelapseVideos>(std::move(dataDir)));
}

std::string TimelapseVideos::Start(const engine::PictureRecord& record, const std::string& path) {
    if (child_)
        return "a video is being saved already";
    const std::vector<engine::PictureRecord> records = engine::PictureStore::Newest();
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const engine::PictureRecord& r) { return r.id == record.id; });
    const std::string executable = platform::OwnExecutable();
    if (found == records.end() || executable.empty())
        return found == records.end() ? "the picture is no longer listed"
                                      : "the game's executable cannot be found";
    // The child is told a position, not an id, counted from 1 in newest-first order: a match at
    // offset 0 becomes "1".
    const std::string index = std::to_string(found - records.begin() + 1);
    std::string error;
    child_ = platform::ChildProcess::Start(
        {executable, "--data-dir", dataDir_, "--export-timelapse", index, path}, error);
    progress_ = 0.0f;
    lastLine_.clear();
    return error;
}

void TimelapseVideos::Read() {
    const std::string prefix = TimelapseExport::kProgressLine;
    for (const std::string& line : child_->ReadLines()) {
        lastLine_ = line;
        if (line.rfind(prefix, 0) != 0)
            continue;
        // "Progress 42" gives 0.42; text that is not a number leaves 0.
        int percent = 0;
        std::from_chars(line.data() + prefix.size(), line.data() + line.size(), percent);
        progress_ = std::clamp(static_cast<float>(percent) / 100.0f, 0.0f, 1.0f);
    }
}

std::optional<float> TimelapseVideos::Progress() {
    if (!child_)
        return std::nullopt;
    Read();
    return progress_;
}

std::optional<std::string> TimelapseVideos::TakeResult() {
    if (!child_)
        return std::nullopt;
    Read();
    const std::optional<int> status = child_->Exited();
    if (!status)
        return std::nullopt;
    // Picks up lines printed between the read above and the exit; the last one is the message for
    // a failed run.
    Read();
    child_.reset();
    return *status == 0 ? std::string() : lastLine_;
}

}  // namespace app
