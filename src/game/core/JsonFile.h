#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace game {

// Reads a file that must hold one JSON object. Returns an error text that names the file as
// `what` and says what is wrong, or empty on success.
std::string ReadJsonObjectFile(const std::string& path, const std::string& what, nlohmann::json& out);

}  // namespace game
