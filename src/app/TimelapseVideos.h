#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/PictureVideo.h"
#include "platform/ChildProcess.h"

namespace app {

// Saves time-lapse videos from a running game: each is written by the game's own executable run
// beside it with --export-timelapse on the same data folder, so the replay gets a world and a process
// of its own and the game goes on; its progress lines are read as it works.
class TimelapseVideos : public engine::PictureVideoBackend {
  public:
    static void Install(std::string dataDir);

    explicit TimelapseVideos(std::string dataDir) : dataDir_(std::move(dataDir)) {}

    std::string Start(const engine::PictureRecord& record, const std::string& path) override;
    std::optional<float> Progress() override;
    std::optional<std::string> TakeResult() override;

  private:
    void Read();

    std::string dataDir_;
    std::unique_ptr<platform::ChildProcess> child_;
    float progress_ = 0.0f;
    std::string lastLine_;
};

}  // namespace app
