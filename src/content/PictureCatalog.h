#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/Picture.h"

namespace content {

// Every picture of an assets folder (assets/pictures/*.json), with the faults of those that did not load.
struct PictureCatalog {
    std::map<std::string, Picture> pictures;
    std::vector<std::string> errors;
    int files = 0;

    static PictureCatalog Load(const std::filesystem::path& assetsDir);
};

}  // namespace content
