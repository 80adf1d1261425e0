#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/SheetResult.h"

namespace content {

using ContactSheetResult = SheetResult;

// One PNG with every picture's coloured thumbnail in a labelled grid, in level order.
ContactSheetResult WriteContactSheet(const std::filesystem::path& assetsDir,
                                     const std::filesystem::path& pngFile);

}  // namespace content
