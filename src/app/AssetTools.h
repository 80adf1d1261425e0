#pragma once

#include <ostream>
#include <string>

namespace app {

// --validate: one line per fault and status 1, or a summary with the counts and status 0.
int RunValidate(const std::string& assetsDir, std::ostream& out, std::ostream& err);
// --contact-sheet FILE: status 0 when written with every picture, 1 when pictures are broken,
// 2 when the file cannot be written.
int RunContactSheet(const std::string& assetsDir, const std::string& pngFile, std::ostream& out,
                    std::ostream& err);

// --palette-sheet FILE: the palettes in typical and simulated colour-deficient vision with the closest
// pair of swatches per picture printed; status as for the contact sheet.
int RunPaletteSheet(const std::string& assetsDir, const std::string& pngFile, std::ostream& out,
                    std::ostream& err);

}  // namespace app
