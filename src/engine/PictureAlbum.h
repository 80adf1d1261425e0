#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Bounds.h"
#include "engine/PictureStore.h"

namespace engine {

class Transform;

// Keeps finished pictures: each is drawn once at kLongestSide pixels on its longest side, written as
// PNG (with its replay record beside it) into the data folder's pictures/ on a worker thread, and
// listed in the PictureStore once written. Every keep makes new files; none is ever overwritten.
class PictureAlbum {
  public:
    static constexpr int kLongestSide = 1080;
    static constexpr const char* kFolderName = "pictures";

    // The data folder's pictures/.
    static std::string Folder();
    // The pixel size that frames area at kLongestSide on its longest side, keeping its shape.
    static std::pair<int, int> SizeFor(const Bounds& area);
    // The box around every drawn renderer under root; empty when none draws.
    static Bounds AreaOf(const Transform& root);

    // Draws what root shows now and starts writing it; false (logged) when nothing could be drawn.
    // Main thread.
    static bool Keep(const Transform& root, const std::string& name, const std::string& mode,
                     std::vector<std::uint8_t> replay);
    // Lists the pictures whose writes finished and logs those that failed. Main thread, every frame.
    static void Collect();
    // Waits for every write still running, then collects.
    static void Flush();
    // Writes still running or not yet collected.
    static int Pending();
};

}  // namespace engine
