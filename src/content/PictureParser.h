#pragma once

#include <filesystem>
#include <string>

#include "content/LoadResult.h"
#include "content/Picture.h"

namespace content {

// Reads the picture format of assets/pictures/NAME.json. Every fault becomes one error line that
// names the file and the field; a picture with any fault is not returned at all.
class PictureParser {
  public:
    static LoadResult<Picture> Load(const std::filesystem::path& file);
    // `fileName` names the source in error lines; the picture's name is its stem.
    static LoadResult<Picture> Parse(const std::string& text, const std::string& fileName);
};

}  // namespace content
