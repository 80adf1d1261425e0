/*
 * Turns the JSON text of a level order into a LevelData, or into an error text and no value. The
 * checks run from the outside in, and the first bad entry rejects the whole order, so a partly
 * read list is not returned.
 */
#include "game/services/LevelData.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"

namespace game {

namespace {

bool IsInt32(const nlohmann::json& entry) {
    // A number written as 2.0 is a float to the parser and is refused here.
    if (!entry.is_number_integer())
        return false;
    // Unsigned values are compared as unsigned. Read as signed, 18446744073709551615 would become
    // -1 and pass the range check.
    if (entry.is_number_unsigned())
        return entry.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    auto value = entry.get<std::int64_t>();
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

std::optional<LevelData> LevelData::FromJson(const std::string& text, std::string& error) {
    const nlohmann::json document = engine::BoundedJson::Parse(text);
    if (document.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!document.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    LevelData data;
    auto levels = document.find("Levels");
    // A record the text leaves out keeps its default, as the reader fills records: no levels to reorder.
    if (levels == document.end())
        return data;
    if (!levels->is_array()) {
        error = "\"Levels\" is not an array";
        return std::nullopt;
    }
    for (const nlohmann::json& entry : *levels) {
        if (!IsInt32(entry)) {
            error = "\"Levels\" entry " + entry.dump() + " is not a 32-bit integer";
            return std::nullopt;
        }
        data.Levels.push_back(entry.get<std::int32_t>());
    }
    return data;
}

}  // namespace game
