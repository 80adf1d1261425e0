/*
 * Saves, loads and clears level progress as integer rows whose keys begin with the slot's key.
 * Save writes the whole set in one call, with the group count telling Load how many colour rows to
 * read. Load accepts all or nothing: one unreadable row discards the slot. Whether the progress
 * fits the level is not checked here.
 */
#include "game/level/LevelProgressStore.h"

#include <climits>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "game/core/LogLines.h"
#include "game/core/PictureKeeping.h"
#include "game/core/StoreKeys.h"

namespace game {

using engine::PlayerPrefs;

namespace {

// Far more groups than any picture has; a larger count is a damaged row, not a picture.
constexpr int kMaxGroups = 1024;
// Read back for a row that is missing or holds no integer.
constexpr int kUnreadable = INT_MIN;

std::string FieldKey(const LevelSlot& slot, const std::string& field) {
    return slot.key + "_" + field;
}

// For slot key "S", field "F" and group 2 the key is "S_F_2".
std::string GroupColorKey(const LevelSlot& slot, int group) {
    return FieldKey(slot, StoreKeys::SavedGroupColor) + "_" + std::to_string(group);
}

// Reads each field in turn and remembers the first one that could not be read.
struct FieldReader {
    std::string unreadable;

    int Read(const std::string& key) {
        const int value = PlayerPrefs::GetInt(key, kUnreadable);
        // Only the first failing key is kept, so the log names where the trouble began.
        if (value == kUnreadable && unreadable.empty())
            unreadable = key;
        return value;
    }
};

}  // namespace

// The index goes into the label but not into the key, so saving another level overwrites the
// shared slot. Index 13 is labelled "Level14".
LevelSlot LevelSlot::Sequence(int levelIndex) {
    return {StoreKeys::SavedLevel, "Level" + std::to_string(levelIndex + 1), levelIndex};
}

LevelSlot LevelSlot::Flag(int flagIndex) {
    return {std::string(StoreKeys::SavedFlagLevel) + "_" + std::to_string(flagIndex),
            "FlagLevel" + std::to_string(flagIndex + 1), flagIndex};
}

bool LevelSlot::Kept() {
    // False only while colouring again outside a replay.
    return !PictureKeeping::ColouringAgain() || PictureKeeping::Replaying();
}

void LevelProgressStore::Save(const LevelSlot& slot, const LevelProgress& progress) {
    std::vector<std::pair<std::string, int>> rows = {
        {FieldKey(slot, StoreKeys::SavedIndex), progress.levelIndex},
        {FieldKey(slot, StoreKeys::SavedPicture), progress.picture},
        {FieldKey(slot, StoreKeys::SavedStrokes), progress.strokes},
        {FieldKey(slot, StoreKeys::SavedGroups), progress.groups()},
        {FieldKey(slot, StoreKeys::SavedColor), progress.color},
    };
    // If an earlier save had more groups, its extra rows stay in the store, but Load stops at the
    // new count and does not read them.
    for (int g = 0; g < progress.groups(); ++g)
        rows.emplace_back(GroupColorKey(slot, g), progress.groupColors[static_cast<std::size_t>(g)]);
    PlayerPrefs::SetInts(rows);
}

std::optional<LevelProgress> LevelProgressStore::Load(const LevelSlot& slot) {
    // The index row stands for the whole slot: without it the slot counts as empty and nothing is
    // logged.
    if (!PlayerPrefs::HasKey(FieldKey(slot, StoreKeys::SavedIndex)))
        return std::nullopt;
    FieldReader reader;
    LevelProgress progress;
    progress.levelIndex = reader.Read(FieldKey(slot, StoreKeys::SavedIndex));
    progress.picture = reader.Read(FieldKey(slot, StoreKeys::SavedPicture));
    progress.strokes = reader.Read(FieldKey(slot, StoreKeys::SavedStrokes));
    progress.color = reader.Read(FieldKey(slot, StoreKeys::SavedColor));
    const int groups = reader.Read(FieldKey(slot, StoreKeys::SavedGroups));
    // Checked before the loop, so a damaged count cannot cause a huge number of reads. An earlier
    // failure keeps its place as the reported one.
    if (reader.unreadable.empty() && (groups < 0 || groups > kMaxGroups))
        reader.unreadable = FieldKey(slot, StoreKeys::SavedGroups);
    // Stops after the first unreadable colour. The bad value has been appended by then, but the
    // progress is discarded below.
    for (int g = 0; reader.unreadable.empty() && g < groups; ++g)
        progress.groupColors.push_back(reader.Read(GroupColorKey(slot, g)));
    if (!reader.unreadable.empty()) {
        engine::Debug::LogError(LogLines::SavedProgressOf + slot.label + " dropped: " + reader.unreadable +
                                " is missing or damaged");
        // Removes the damaged rows, so the next Load finds an empty slot instead of logging the
        // same error.
        Clear(slot);
        return std::nullopt;
    }
    return progress;
}

void LevelProgressStore::Clear(const LevelSlot& slot) {
    // The closing underscore keeps similar slots apart: clearing "S_1_" leaves "S_12_" alone.
    PlayerPrefs::DeleteKeysWithPrefix(slot.key + "_");
}

std::optional<int> LevelProgressStore::SequenceLevel() {
    // Any index would do here, because sequence slots share one key. Only this row is read, so the
    // other fields may still turn out to be damaged.
    const std::string key = FieldKey(LevelSlot::Sequence(0), StoreKeys::SavedIndex);
    const int index = PlayerPrefs::GetInt(key, kUnreadable);
    if (index == kUnreadable)
        return std::nullopt;
    return index;
}

}  // namespace game
