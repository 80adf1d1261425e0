/*
 * Parses JSON text and checks its values field by field, collecting problems as readable lines
 * instead of throwing them at the caller. Parse comes first; the caller then walks the document
 * with the type checks and readers, handing each one a field path built by Field so that a fault
 * says where it lies. A typed reader returns nullopt exactly when it has recorded a fault, so a
 * caller can carry on and report several problems in one run. Faults gather in faults_ in the
 * order they are found.
 */
#include "content/JsonReader.h"

#include <cmath>
#include <sstream>

#include "engine/BoundedJson.h"

namespace content {

using nlohmann::json;

namespace {

// Records only the first syntax error; nlohmann's message already names line and column.
struct SyntaxErrorFinder : nlohmann::json_sax<json> {
    std::string message;

    // Returning true keeps the parser going. The values themselves are dropped, since this pass is
    // run only for its error message.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        message = ex.what();
        std::size_t prefixEnd = message.find("] ");
        if (prefixEnd != std::string::npos)
            message = message.substr(prefixEnd + 2);
        // Stops the parser, so a later error cannot overwrite the first.
        return false;
    }
};

std::string Describe(float min, float max) {
    std::ostringstream text;
    text << "between " << min << " and " << max;
    return text.str();
}

}  // namespace

std::optional<json> JsonReader::Parse(const std::string& text) {
    // Checked on the raw text, so a document nested too deeply is turned away before the parser
    // starts on it.
    if (!engine::BoundedJson::WithinDepth(text)) {
        Fault("JSON", engine::BoundedJson::kTooDeep);
        return std::nullopt;
    }
    // With exceptions switched off, a failure yields only a discarded value and no reason. The
    // text is therefore read a second time below, on failure only, to obtain the message.
    json document = json::parse(text, nullptr, false);
    if (!document.is_discarded())
        return document;
    SyntaxErrorFinder finder;
    json::sax_parse(text, &finder);
    Fault("JSON", finder.message.empty() ? "not valid JSON" : finder.message);
    return std::nullopt;
}

// Gives lines such as "levels.json: strokes[2].width: missing". An empty field stands for the
// document's root.
void JsonReader::Fault(const std::string& field, const std::string& message) {
    faults_.push_back(fileName_ + ": " + (field.empty() ? "(document)" : field) + ": " + message);
}

// An empty parent means the top level, so "strokes" gets no leading dot, while "strokes[2]" and
// "width" join to "strokes[2].width".
std::string JsonReader::Field(const std::string& parent, const std::string& key) {
    return parent.empty() ? key : parent + "." + key;
}

std::string JsonReader::Field(const std::string& parent, std::size_t index) {
    return parent + "[" + std::to_string(index) + "]";
}

// The pointer refers into the caller's object and is good only while that object lives unchanged.
// A key whose value is null counts as present, so it is left to the typed reader to reject.
const json* JsonReader::Member(const json& object, const std::string& parent, const std::string& key,
                               bool required) {
    auto it = object.find(key);
    if (it != object.end())
        return &*it;
    if (required)
        Fault(Field(parent, key), "missing");
    return nullptr;
}

// Reports misspelt keys, which would otherwise go unnoticed when an optional field quietly takes
// its fallback. Call it only on a value that passed ExpectObject, because key() throws when the
// iterator does not belong to an object.
void JsonReader::CheckKeys(const json& object, const std::string& field,
                           std::initializer_list<const char*> allowed) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* key : allowed)
            known = known || it.key() == key;
        if (!known)
            Fault(Field(field, it.key()), "unknown field");
    }
}

bool JsonReader::ExpectObject(const json& value, const std::string& field) {
    if (value.is_object())
        return true;
    Fault(field, "expected an object");
    return false;
}

bool JsonReader::ExpectArray(const json& value, const std::string& field) {
    if (value.is_array())
        return true;
    Fault(field, "expected a list");
    return false;
}

std::optional<float> JsonReader::Number(const json& value, const std::string& field, float min, float max) {
    if (!value.is_number()) {
        Fault(field, "expected a number");
        return std::nullopt;
    }
    double number = value.get<double>();
    // Both bounds are allowed values. The test is made in double, before narrowing, so with finite
    // bounds a value like 1e300 is reported rather than passed to the cast, where it would not fit
    // a float.
    if (!std::isfinite(number) || number < min || number > max) {
        std::ostringstream text;
        text << number << " is out of range (" << Describe(min, max) << ")";
        Fault(field, text.str());
        return std::nullopt;
    }
    return static_cast<float>(number);
}

std::optional<std::string> JsonReader::String(const json& value, const std::string& field) {
    // An empty string is refused just like a wrong type. The type test has to come first, since
    // get_ref throws on a value that is not a string.
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        Fault(field, "expected a non-empty text");
        return std::nullopt;
    }
    return value.get<std::string>();
}

std::optional<bool> JsonReader::Bool(const json& value, const std::string& field) {
    if (!value.is_boolean()) {
        Fault(field, "expected true or false");
        return std::nullopt;
    }
    return value.get<bool>();
}

std::optional<engine::Vector2> JsonReader::Point(const json& value, const std::string& field, float min,
                                                 float max) {
    if (!value.is_array() || value.size() != 2) {
        Fault(field, "expected a point [x, y]");
        return std::nullopt;
    }
    // Both coordinates are read before either is tested, so a point with two bad numbers yields
    // two faults, one under [0] and one under [1].
    std::optional<float> x = Number(value[0], Field(field, 0), min, max);
    std::optional<float> y = Number(value[1], Field(field, 1), min, max);
    if (!x || !y)
        return std::nullopt;
    return engine::Vector2{*x, *y};
}

std::optional<engine::Color> JsonReader::Colour(const json& value, const std::string& field) {
    engine::Color colour;
    // The type is tested first because get would throw on a value that is not a string. A wrong
    // type and a malformed colour end in the same fault.
    if (value.is_string() && engine::Color::FromHex(value.get<std::string>(), colour))
        return colour;
    Fault(field, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return std::nullopt;
}

// The fallback applies only when the key is absent, and it is not checked against the range. A key
// that is present but wrong, null included, records a fault and gives nullopt instead of the
// fallback.
std::optional<float> JsonReader::NumberOr(const json& object, const std::string& parent,
                                          const std::string& key, float fallback, float min, float max) {
    const json* value = Member(object, parent, key, false);
    return value ? Number(*value, Field(parent, key), min, max) : std::optional<float>(fallback);
}

// Follows the same rule as NumberOr: absent gives the fallback, present but not a boolean gives a
// fault and nullopt.
std::optional<bool> JsonReader::BoolOr(const json& object, const std::string& parent, const std::string& key,
                                       bool fallback) {
    const json* value = Member(object, parent, key, false);
    return value ? Bool(*value, Field(parent, key)) : std::optional<bool>(fallback);
}

}  // namespace content
