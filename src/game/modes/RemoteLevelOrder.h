#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The remote order of the mask-mode levels, checked against the table it reorders. Entry i names
// the table index played at position i, so a usable order is a permutation of the table's indices.
class RemoteLevelOrder {
  public:
    // The remote order when it fits a table of tableSize entries. Empty when there is none; an order
    // that does not fit is logged (naming `table`) and ignored.
    static std::optional<std::vector<int>> For(std::size_t tableSize, const std::string& table);

    // items[i] = before[order[i]], with before keeping the items as they were.
    template <typename T>
    static void Apply(const std::vector<int>& order, std::vector<T>& items, std::vector<T>& before) {
        before = items;
        for (std::size_t i = 0; i < items.size(); ++i)
            items[i] = before[static_cast<std::size_t>(order[i])];
    }

    // Why the order does not fit a table of tableSize entries; empty when it does.
    static std::string Fault(const std::vector<int>& order, std::size_t tableSize);
};

}  // namespace game
