#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

struct ValidationReport {
    std::vector<std::string> faults;  // one line per fault, naming the file and the field
    int pictures = 0;
    std::vector<std::pair<std::string, int>> tables;  // name and number of entries

    bool ok() const { return faults.empty(); }
    // "assets OK: 41 pictures; tables: main 41, mask 13", or the number of faults before the counts.
    std::string Summary() const;
};

// The rules the level sequence needs from its tables.
struct TableRules {
    static constexpr int maskLevels = 13;
    static constexpr int maskMinStrokes = 2, maskMaxStrokes = 5;
    static constexpr int maskMinGroups = 2, maskMaxGroups = 4;
    static constexpr int mainMinEntries = 41;
    static constexpr int mainFirstLevel = 13;  // earlier entries are played as mask levels
    static constexpr int mainMinStrokes = 4, mainMaxStrokes = 10;
    static constexpr int mainMinGroups = 3, mainMaxGroups = 8;
    static constexpr int mainMinDistinct = 28;
    static constexpr int magicPictures = 6;
    static constexpr int flagLevels = 16;  // the flag selection has a button for each
    static constexpr int flagMinStrokes = 2, flagMaxStrokes = 10;
    static constexpr int flagMinGroups = 2, flagMaxGroups = 5;
    // Mega pictures are coloured part by part, a rich scene each.
    static constexpr int megaMinEntries = 1;
    static constexpr int megaMinParts = 8, megaMaxParts = 14;
};

// Checks every picture of assets/pictures and every table of assets/tables.json.
ValidationReport ValidateAssets(const std::filesystem::path& assetsDir);

}  // namespace content
