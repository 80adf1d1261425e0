#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/CairoCanvas.h"

namespace content {

// What writing an overview sheet of the pictures came to.
struct SheetResult {
    int pictures = 0;                 // pictures on the sheet
    bool written = false;             // the PNG file was written
    std::vector<std::string> errors;  // pictures that could not be shown, or the file not written
    bool ok() const { return written && errors.empty(); }

    // Writes the finished sheet of `shown` pictures, noting a file that cannot be written.
    void Write(const CairoCanvas& canvas, const std::filesystem::path& pngFile, int shown) {
        pictures = shown;
        written = canvas.WritePng(pngFile);
        if (!written)
            errors.push_back(pngFile.string() + ": (file): cannot be written");
    }
};

}  // namespace content
