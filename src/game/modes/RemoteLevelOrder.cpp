/*
 * Fetches the remote level order and lets it through only if it is a permutation of the table's
 * indices, so that Apply can index with it unchecked.
 */
#include "game/modes/RemoteLevelOrder.h"

#include "engine/Debug.h"
#include "game/services/RemoteConfigManager.h"

namespace game {

std::string RemoteLevelOrder::Fault(const std::vector<int>& order, std::size_t tableSize) {
    if (order.size() != tableSize) {
        return "it has " + std::to_string(order.size()) + " entries for " + std::to_string(tableSize) +
               " levels";
    }
    // With the length already equal, in-range entries without repeats must cover the whole table:
    // for 3 levels {2, 0, 1} passes, while {0, 0, 1} fails on level 0.
    std::vector<bool> seen(tableSize, false);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int index = order[i];
        // Checked before the entry is used as an index into seen. An empty table never gets here,
        // so tableSize - 1 cannot wrap.
        if (index < 0 || static_cast<std::size_t>(index) >= tableSize) {
            return "entry " + std::to_string(i) + " is " + std::to_string(index) + ", outside 0.." +
                   std::to_string(tableSize - 1);
        }
        if (seen[static_cast<std::size_t>(index)])
            return "level " + std::to_string(index) + " appears twice";
        seen[static_cast<std::size_t>(index)] = true;
    }
    return {};
}

std::optional<std::vector<int>> RemoteLevelOrder::For(std::size_t tableSize, const std::string& table) {
    if (!RemoteConfigManager::Instance)
        return std::nullopt;
    const auto& list = RemoteConfigManager::Instance->levelList;
    if (!list || list->Levels.empty())
        return std::nullopt;
    std::vector<int> order(list->Levels.begin(), list->Levels.end());
    if (std::string fault = Fault(order, tableSize); !fault.empty()) {
        engine::Debug::Log("Remote level order ignored for the " + table + ": " + fault);
        return std::nullopt;
    }
    return order;
}

}  // namespace game
