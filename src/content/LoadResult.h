#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace content {

// Either a fully loaded value or the list of faults that kept it from loading, never half of each.
template <class T>
struct LoadResult {
    std::optional<T> value;
    std::vector<std::string> errors;

    bool ok() const { return value.has_value(); }
};

// Reads the whole file and hands its text and file name to parse; an unreadable file is one fault
// naming it.
template <class T, class Parse>
LoadResult<T> LoadFile(const std::filesystem::path& file, Parse parse) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        return {std::nullopt, {file.filename().string() + ": (file): is a folder, not a file"}};
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {std::nullopt, {file.filename().string() + ": (file): cannot be read"}};
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.filename().string());
}

}  // namespace content
