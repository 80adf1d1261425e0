#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/PictureStore.h"

namespace engine {

// Writes kept pictures' time-lapse videos in the background, one at a time, for a screen that shows
// the progress. The application installs the backend; without one no video can be saved.
class PictureVideoBackend {
  public:
    virtual ~PictureVideoBackend() = default;
    // Starts writing record's time-lapse to path; an error text when it cannot start, else empty.
    virtual std::string Start(const PictureRecord& record, const std::string& path) = 0;
    // While a video is being written: how far along, 0..1.
    virtual std::optional<float> Progress() = 0;
    // Once, when the video started last is done: empty on success, else what went wrong.
    virtual std::optional<std::string> TakeResult() = 0;
};

class PictureVideo {
  public:
    static void SetBackend(std::shared_ptr<PictureVideoBackend> backend) { backend_ = std::move(backend); }
    static const std::shared_ptr<PictureVideoBackend>& backend() { return backend_; }

  private:
    static inline std::shared_ptr<PictureVideoBackend> backend_;
};

}  // namespace engine
