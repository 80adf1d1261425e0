/*
 * Loads a whole file as text, parses it and reports the first check that fails, from unreadable to
 * not an object; out is untouched until the depth check has passed.
 */
#include "game/core/JsonFile.h"

#include <fstream>
#include <iterator>

#include "engine/BoundedJson.h"

namespace game {

std::string ReadJsonObjectFile(const std::string& path, const std::string& what, nlohmann::json& out) {
    std::ifstream file(path);
    if (!file)
        return what + " " + path + " cannot be read";
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Depth is measured on the raw text, so input nested too deeply is turned away before the
    // parser runs.
    if (!engine::BoundedJson::WithinDepth(text))
        return what + " " + path + " is not valid JSON (" + engine::BoundedJson::kTooDeep + ")";
    out = engine::BoundedJson::Parse(text);
    if (out.is_discarded())
        return what + " " + path + " is not valid JSON";
    if (!out.is_object())
        return what + " " + path + " must hold a JSON object";
    return {};
}

}  // namespace game
