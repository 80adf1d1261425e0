#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

/// JSON read from outside (settings, remote values, pictures, tables) is parsed here, so that a
/// document nested deeper than any of ours is refused before code that walks it recursively (dump,
/// merge, comparison, the asset readers) can run out of stack. Stateless: safe on any thread.
class BoundedJson {
  public:
    /// Our own files nest at most six deep.
    static constexpr int kMaxDepth = 64;
    static constexpr const char* kTooDeep = "nested deeper than 64 levels";

    /// The document, or a discarded value when the text is not JSON or nests deeper than kMaxDepth.
    [[nodiscard]] static nlohmann::json Parse(std::string_view text);
    [[nodiscard]] static nlohmann::json Parse(std::istream& in);
    /// Whether no array or object in the text (a JSON text or not) opens deeper than kMaxDepth.
    [[nodiscard]] static bool WithinDepth(std::string_view text);
};

}  // namespace engine
