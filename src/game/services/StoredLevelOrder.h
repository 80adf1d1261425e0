#pragma once

#include <optional>

#include "game/services/LevelData.h"

namespace game {

// The last remote level order fetched, kept in the progress store. A fetch lands a few seconds into
// a run, after its first level was chosen; the order it brings is kept for the start of the next run,
// so every run plays one order throughout.
class StoredLevelOrder {
  public:
    // The kept order; none before the first fetch, or when the stored entries are damaged (logged).
    static std::optional<LevelData> Load();
    static void Save(const LevelData& order);
};

}  // namespace game
