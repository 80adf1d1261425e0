/*
 * Counts open brackets in one pass without recursion and lets a text reach the parser only when it
 * stays within the limit. The stream overload reads everything into memory first, because the text
 * is gone through twice.
 */
#include "engine/BoundedJson.h"

#include <istream>
#include <iterator>

namespace engine {

bool BoundedJson::WithinDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // In "a\"[" the escaped quote keeps the string open, so the bracket after it is not
            // counted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth)
                return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closer at depth 0 is ignored; a negative depth would let later openers nest
            // past the limit.
            --depth;
        }
    }
    return true;
}

nlohmann::json BoundedJson::Parse(std::string_view text) {
    if (!WithinDepth(text))
        return nlohmann::json(nlohmann::json::value_t::discarded);
    // No callback and no exceptions: bad syntax comes back as a discarded value too.
    return nlohmann::json::parse(text, nullptr, false);
}

nlohmann::json BoundedJson::Parse(std::istream& in) {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Parse(text);
}

}  // namespace engine
