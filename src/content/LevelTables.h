#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/LoadResult.h"

namespace content {

// assets/tables.json: for each set of levels ("mask", "main", ...) the picture names in play order.
struct LevelTables {
    std::map<std::string, std::vector<std::string>> tables;

    // The named table, or an empty list when there is none.
    const std::vector<std::string>& Table(const std::string& name) const;

    static LoadResult<LevelTables> Load(const std::filesystem::path& file);
    static LoadResult<LevelTables> Parse(const std::string& text, const std::string& fileName);
};

}  // namespace content
