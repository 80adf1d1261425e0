#include "game/core/JsonFile.h"

#include <fstream>

namespace game {

std::string ReadJsonObjectFile(const std::string& path, const std::string& what, nlohmann::json& out) {
    std::ifstream file(path);
    if (!file) return what + " " + path + " cannot be read";
    out = nlohmann::json::parse(file, nullptr, false);
    if (out.is_discarded()) return what + " " + path + " is not valid JSON";
    if (!out.is_object()) return what + " " + path + " must hold a JSON object";
    return {};
}

}  // namespace game
