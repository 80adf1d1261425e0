/*
 * Stores a level order in PlayerPrefs as a count plus one integer per entry under an indexed key.
 * Load returns an order only when the count is in range and each entry below it exists, so a
 * partial order is never handed out. Save writes the same layout and refuses a list longer than
 * Load would accept, leaving the earlier one untouched.
 */
#include "game/services/StoredLevelOrder.h"

#include <string>

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "game/core/StoreKeys.h"

namespace game {

namespace {

using engine::PlayerPrefs;

constexpr const char* kCountKey = StoreKeys::RemoteLevelOrderCount;
// Far beyond any level table; a larger count is a damaged store, not an order.
constexpr int kMaxEntries = 1000;

std::string EntryKey(int index) {
    return StoreKeys::RemoteLevelOrder + ("_" + std::to_string(index));
}

}  // namespace

std::optional<LevelData> StoredLevelOrder::Load() {
    // A missing count means nothing was saved, which is normal and not logged. A count of 0 is
    // different: it loads as an empty order.
    if (!PlayerPrefs::HasKey(kCountKey))
        return std::nullopt;
    const int count = PlayerPrefs::GetInt(kCountKey);
    if (count < 0 || count > kMaxEntries) {
        engine::Debug::LogError("Stored remote level order ignored: " + std::string(kCountKey) + " is " +
                                std::to_string(count));
        return std::nullopt;
    }
    LevelData order;
    for (int i = 0; i < count; ++i) {
        if (!PlayerPrefs::HasKey(EntryKey(i))) {
            engine::Debug::LogError("Stored remote level order ignored: " + EntryKey(i) + " is missing");
            return std::nullopt;
        }
        order.Levels.push_back(PlayerPrefs::GetInt(EntryKey(i)));
    }
    return order;
}

void StoredLevelOrder::Save(const LevelData& order) {
    if (order.Levels.size() > static_cast<std::size_t>(kMaxEntries)) {
        engine::Debug::LogError("Remote level order of " + std::to_string(order.Levels.size()) +
                                " entries not kept; at most " + std::to_string(kMaxEntries));
        return;
    }
    const int count = static_cast<int>(order.Levels.size());
    // The old length has to be read before the new count overwrites it, because it tells which
    // entries are left over.
    const int before = PlayerPrefs::GetInt(kCountKey, 0);
    for (int i = 0; i < count; ++i)
        PlayerPrefs::SetInt(EntryKey(i), order.Levels[static_cast<std::size_t>(i)]);
    PlayerPrefs::SetInt(kCountKey, count);
    // Going from 5 entries to 3 deletes indexes 3 and 4. The upper bound keeps a damaged old count
    // from stretching the loop.
    for (int i = count; i < before && i < kMaxEntries; ++i)
        PlayerPrefs::DeleteKey(EntryKey(i));
}

}  // namespace game
