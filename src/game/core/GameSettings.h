#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

// Build settings: service keys, tokens, advert unit identifiers, labels, addresses. Read from
// assets/settings.json, overlaid by an optional file; never written to the log.
class GameSettings {
  public:
    // Returns an error text naming the file and the fault, or empty on success.
    static std::string Load(const std::string& defaultsPath, const std::string& overridesPath = {});
    static void Set(const nlohmann::json& values);
    static const nlohmann::json& All();

    // Dotted paths ("attribution.milestoneTokens"); a missing or mistyped value reads the fallback.
    static std::string Text(const std::string& path, const std::string& fallback = {});
    static bool Flag(const std::string& path, bool fallback = false);
    static double Number(const std::string& path, double fallback = 0.0);
    static std::vector<std::string> TextList(const std::string& path);
};

}  // namespace game
