#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

struct ContactSheetResult {
    int pictures = 0;                 // thumbnails on the sheet
    bool written = false;             // the PNG file was written
    std::vector<std::string> errors;  // pictures that could not be shown, or the file not written
    bool ok() const { return written && errors.empty(); }
};

// One PNG with every picture's coloured thumbnail in a labelled grid, in level order.
ContactSheetResult WriteContactSheet(const std::filesystem::path& assetsDir,
                                     const std::filesystem::path& pngFile);

}  // namespace content
