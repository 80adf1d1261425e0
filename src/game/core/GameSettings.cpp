/*
 * Holds one JSON object of settings and answers typed lookups by dotted path. Load and Set each
 * replace the whole object; before either it is empty, so lookups give their fallback. A value of
 * the wrong type counts as missing and is not converted.
 */
#include "game/core/GameSettings.h"

#include "game/core/JsonFile.h"

namespace game {

namespace {

nlohmann::json& Values() {
    static nlohmann::json values = nlohmann::json::object();
    return values;
}

std::string ReadObject(const std::string& path, nlohmann::json& out) {
    return ReadJsonObjectFile(path, "settings file", out);
}

// Walks one key per dotted part: "a.b" finds "a" in the root, then "b" inside it. Arrays cannot be
// stepped into. The pointer leads into the live object, so it must not be kept across a Load or
// Set.
const nlohmann::json* Find(const std::string& path) {
    const nlohmann::json* node = &Values();
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!node->is_object() || !node->contains(part))
            return nullptr;
        node = &(*node)[part];
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return node;
}

}  // namespace

// Both files are read into locals first, so an error in either leaves the earlier settings in
// place. An empty result means success.
std::string GameSettings::Load(const std::string& defaultsPath, const std::string& overridesPath) {
    nlohmann::json values;
    if (std::string error = ReadObject(defaultsPath, values); !error.empty())
        return error;
    if (!overridesPath.empty()) {
        nlohmann::json overrides;
        if (std::string error = ReadObject(overridesPath, overrides); !error.empty())
            return error;
        // Nested objects merge key by key, a null removes its key, and arrays are replaced whole.
        // Defaults with x 1 and y 2 under one key, overridden there by y 3, end with x 1 and y 3.
        values.merge_patch(overrides);
    }
    Values() = std::move(values);
    return {};
}

void GameSettings::Set(const nlohmann::json& values) {
    // Anything but an object becomes an empty one, so the root stays an object.
    Values() = values.is_object() ? values : nlohmann::json::object();
}

// The reference is to the live object and shows later changes.
const nlohmann::json& GameSettings::All() {
    return Values();
}

std::string GameSettings::Text(const std::string& path, const std::string& fallback) {
    const nlohmann::json* node = Find(path);
    return node && node->is_string() ? node->get<std::string>() : fallback;
}

bool GameSettings::Flag(const std::string& path, bool fallback) {
    const nlohmann::json* node = Find(path);
    return node && node->is_boolean() ? node->get<bool>() : fallback;
}

double GameSettings::Number(const std::string& path, double fallback) {
    const nlohmann::json* node = Find(path);
    return node && node->is_number() ? node->get<double>() : fallback;
}

std::vector<std::string> GameSettings::TextList(const std::string& path) {
    std::vector<std::string> list;
    const nlohmann::json* node = Find(path);
    if (!node || !node->is_array())
        return list;
    for (const auto& item : *node) {
        // Other items are skipped, so positions in the list can differ from those in the array.
        if (item.is_string())
            list.push_back(item.get<std::string>());
    }
    return list;
}

}  // namespace game
