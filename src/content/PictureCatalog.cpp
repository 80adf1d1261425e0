/*
 * Loads the .json files of the pictures folder in sorted path order into a map keyed by picture
 * name. A file with faults adds them to the error list, and the remaining files are still tried.
 */
#include "content/PictureCatalog.h"

#include <algorithm>
#include <system_error>

#include "content/PictureParser.h"

namespace content {

PictureCatalog PictureCatalog::Load(const std::filesystem::path& assetsDir) {
    PictureCatalog catalog;
    std::filesystem::path folder = assetsDir / "pictures";
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".json")
            files.push_back(it->path());
    if (error) {
        catalog.errors.push_back("pictures: (folder): cannot be read: " + error.message());
        return catalog;
    }
    // Directory iteration has no specified order; sorting keeps the order of the errors the same
    // on each run.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        ++catalog.files;
        LoadResult<Picture> result = PictureParser::Load(file);
        catalog.errors.insert(catalog.errors.end(), result.errors.begin(), result.errors.end());
        if (result.value)
            catalog.pictures.emplace(result.value->name, std::move(*result.value));
    }
    return catalog;
}

}  // namespace content
