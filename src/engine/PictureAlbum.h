#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Bounds.h"
#include "engine/PictureStore.h"
#include "engine/Texture2D.h"

namespace engine {

class Transform;

// Keeps finished pictures: each is drawn once at kLongestSide pixels on its longest side, written as
// PNG, with the replay record of its play beside it, into the data folder's pictures/ on a worker
// thread, and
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
    // What root shows now, framed and sized as a kept picture; null (logged) when nothing can be drawn.
    static Texture2DPtr Draw(const Transform& root);
    // Lists the pictures whose writes finished and logs those that failed. Main thread, every frame.
    static void Collect();
    // Waits for every write still running, then collects.
    static void Flush();
    // Writes still running or not yet collected.
    static int Pending();

    // The kept picture's image; null with error set when it cannot be read. Any thread.
    static Texture2DPtr Load(const PictureRecord& record, std::string& error);
    // image shrunk to fit maxWidth x maxHeight pixels, keeping its shape; images that fit already
    // are returned as they are.
    static Texture2DPtr Shrink(const Texture2DPtr& image, int maxWidth, int maxHeight);

    // Where Save puts copies: the user's pictures folder, which the platform names.
    static void SetSaveFolder(std::string folder);
    static const std::string& SaveFolder();
    // Copies the kept picture's PNG into the save folder under a name no file there has yet; the
    // path written, or nothing with error set.
    static std::optional<std::string> Save(const PictureRecord& record, std::string& error);
    // A path in the save folder (made when missing) for a copy of record ending in extension, that no
    // file there has yet; nothing with error set when there is no save folder.
    static std::optional<std::string> FreshSavePath(const PictureRecord& record, const std::string& extension,
                                                    std::string& error);
};

}  // namespace engine
