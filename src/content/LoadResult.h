#pragma once

#include <optional>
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

}  // namespace content
