/*
 * Copies the files of the stored pictures out of the data folder. A failed copy is reported and
 * counted but does not stop the loop, so the other pictures still come out.
 */
#include "app/PictureExport.h"

#include <filesystem>

#include "engine/PictureStore.h"

namespace app {

namespace fs = std::filesystem;

int ExportPictures(const std::string& dataDir, const std::string& folder, std::ostream& out,
                   std::ostream& err) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // create_directories also returns false for a folder that already exists, so success is judged
    // by whether the folder is there.
    if (!fs::is_directory(folder, ec)) {
        err << "tracetint: folder " << folder << " cannot be made\n";
        return 2;
    }
    int copied = 0;
    int failed = 0;
    for (const engine::PictureRecord& record : engine::PictureStore::Newest()) {
        const fs::path source = fs::path(dataDir) / record.file;
        // Only the last part of the stored path is kept, and a file of that name is overwritten,
        // so an export can be repeated.
        const fs::path target = fs::path(folder) / source.filename();
        if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec)) {
            err << "tracetint: picture " << source.string() << " cannot be copied to " << target.string()
                << ": " << ec.message() << '\n';
            ++failed;
            continue;
        }
        ++copied;
    }
    out << "Exported " << copied << " pictures to " << folder << '\n';
    return failed == 0 ? 0 : 2;
}

}  // namespace app
