#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The remote order of the mask-mode levels: entry i is the index, in the built-in mask-mode
// table, of the level played at position i.
struct LevelData {
    std::vector<std::int32_t> Levels;

    // Reads the text form {"Levels": [2, 0, 1, 3]}; an object without "Levels" (such as {}) is an
    // empty order. Anything else is rejected with a reason in error: not JSON, not an object,
    // "Levels" not an array, an entry that is no 32-bit integer.
    static std::optional<LevelData> FromJson(const std::string& text, std::string& error);
};

}  // namespace game
