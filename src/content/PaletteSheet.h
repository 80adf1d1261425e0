#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/SheetResult.h"

namespace content {

struct PaletteSheetResult : SheetResult {
    std::vector<std::string> report;  // per picture with colour groups, its closest pairs in each vision
};

// Every picture's palettes as a typical viewer and as viewers with protanopia, deuteranopia and
// tritanopia see them, the closest pair of swatches of each view ringed, in one PNG; and the report
// of those pairs, so palettes that rely on hue alone can be found.
PaletteSheetResult WritePaletteSheet(const std::filesystem::path& assetsDir,
                                     const std::filesystem::path& pngFile);

}  // namespace content
