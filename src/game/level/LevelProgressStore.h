#pragma once

#include <optional>
#include <string>

#include "game/level/LevelProgress.h"

namespace game {

// Where a level's progress is kept and how the level is named in the log.
struct LevelSlot {
    // Key prefix of the slot's rows.
    std::string key;
    // The level as the progression events name it, e.g. "Level14" or "FlagLevel3".
    std::string label;
    int levelIndex = 0;

    // The main and mask levels share one slot: only the stored level can be half done.
    static LevelSlot Sequence(int levelIndex);
    static LevelSlot Flag(int flagIndex);

    // Whether the level about to be played keeps its progress: not while the player colours a kept
    // picture again, which leaves every stored value alone; a watched replay does, in the copy of the
    // store it plays on, so it resumes where the play it shows resumed.
    static bool Kept();
};

// Level progress in the preference store, one row per field, written together in one transaction.
class LevelProgressStore {
  public:
    static void Save(const LevelSlot& slot, const LevelProgress& progress);
    // The slot's progress; none when nothing is kept. Rows that cannot be read are logged and dropped.
    static std::optional<LevelProgress> Load(const LevelSlot& slot);
    static void Clear(const LevelSlot& slot);
    // The level index kept in the sequence slot, if any.
    static std::optional<int> SequenceLevel();
};

}  // namespace game
