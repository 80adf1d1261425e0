#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "engine/PictureStore.h"
#include "engine/Texture2D.h"
#include "platform/FontLocator.h"

namespace app {

// The time-lapse of a kept picture: its level played again from its replay record, headless and
// apart from the stored progress (the play runs on a copy of the preferences it began with, sends no
// analytics and keeps nothing), drawn every few frames and written as an animated WebP of about
// kSeconds, kWidth pixels wide, whose last frame is the finished picture.
class TimelapseExport {
  public:
    static constexpr int kWidth = 540;
    static constexpr int kSeconds = 15;
    static constexpr int kFramesPerSecond = 10;
    // Game time a replay may run past its record before it counts as never finishing.
    static constexpr double kGraceSeconds = 10.0;
    // --export-timelapse says how far along it is in lines of this start and a whole percentage.
    static constexpr const char* kProgressLine = "Progress ";

    struct Result {
        std::string error;  // empty on success
        int frames = 0;
        // The picture the replay finished with, at the kept picture's size.
        engine::Texture2DPtr finished;
        // Whether that is the kept PNG, pixel for pixel.
        bool matchesKept = false;
    };

    // image shrunk into width x height and centred on white paper, so every frame has one size.
    static engine::Texture2DPtr FrameOf(const engine::Texture2DPtr& image, int width, int height);
    // The height of the time-lapse of a kept picture of that size.
    static int HeightFor(int keptWidth, int keptHeight);

    // Writes the time-lapse of record to path. Needs the picture capture installed; run in a process of
    // its own, since it builds a world and swaps the preference store for an in-memory copy.
    // progress hears how far along the replay is, 0..1, whenever that changes.
    static Result Write(const engine::PictureRecord& record, const std::string& path,
                        const std::function<void(float)>& progress);
};

// --export-timelapse: the index-th newest kept picture's time-lapse into path; says what it wrote on out
// or what went wrong on err, and returns the exit status (0, or 2).
int ExportTimelapse(int index, const std::string& path, const platform::FontFace& font, std::ostream& out,
                    std::ostream& err);

}  // namespace app
