#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Vector2.h"

namespace content {

// Reads typed values out of a JSON document and records one fault line per problem,
// each naming the file and the field, so a broken asset is reported in full.
class JsonReader {
  public:
    explicit JsonReader(std::string fileName) : fileName_(std::move(fileName)) {}

    // Parses the text; on a syntax error records where it is and returns nothing.
    std::optional<nlohmann::json> Parse(const std::string& text);

    void Fault(const std::string& field, const std::string& message);
    const std::vector<std::string>& faults() const { return faults_; }
    bool clean() const { return faults_.empty(); }

    static std::string Field(const std::string& parent, const std::string& key);
    static std::string Field(const std::string& parent, std::size_t index);

    // The member `key` of an object; a missing required member is a fault.
    const nlohmann::json* Member(const nlohmann::json& object, const std::string& parent,
                                 const std::string& key, bool required = true);
    // Every member not in `allowed` is a fault: a misspelt key would otherwise be silently ignored.
    void CheckKeys(const nlohmann::json& object, const std::string& field,
                   std::initializer_list<const char*> allowed);
    bool ExpectObject(const nlohmann::json& value, const std::string& field);
    bool ExpectArray(const nlohmann::json& value, const std::string& field);

    std::optional<float> Number(const nlohmann::json& value, const std::string& field, float min, float max);
    std::optional<std::string> String(const nlohmann::json& value, const std::string& field);
    std::optional<bool> Bool(const nlohmann::json& value, const std::string& field);
    std::optional<engine::Vector2> Point(const nlohmann::json& value, const std::string& field, float min,
                                         float max);
    std::optional<engine::Color> Colour(const nlohmann::json& value, const std::string& field);

    // Optional members with a fallback when absent.
    std::optional<float> NumberOr(const nlohmann::json& object, const std::string& parent,
                                  const std::string& key, float fallback, float min, float max);
    std::optional<bool> BoolOr(const nlohmann::json& object, const std::string& parent,
                               const std::string& key, bool fallback);

  private:
    std::string fileName_;
    std::vector<std::string> faults_;
};

}  // namespace content
