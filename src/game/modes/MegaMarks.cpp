/*
 * Keeps two kinds of marks in PlayerPrefs, each under a prefix plus a number, with 0 for unset and
 * 1 for set.
 */
#include "game/modes/MegaMarks.h"

#include <string>

#include "engine/PlayerPrefs.h"
#include "game/core/Preferences.h"
#include "game/core/StoreKeys.h"

namespace game {

namespace {
constexpr const char* kSelectionPrefix = StoreKeys::MegaSelection;
constexpr const char* kCompletionPrefix = StoreKeys::MegaCompletion;

std::string Key(const char* prefix, int index) {
    return prefix + std::to_string(index);
}
}  // namespace

int MegaMarks::Selection(int index) {
    return engine::PlayerPrefs::GetInt(Key(kSelectionPrefix, index), 0);
}
void MegaMarks::SetSelection(int index) {
    engine::PlayerPrefs::SetInt(Key(kSelectionPrefix, index), 1);
}
int MegaMarks::Completion(int drawIndex) {
    return engine::PlayerPrefs::GetInt(Key(kCompletionPrefix, drawIndex), 0);
}
void MegaMarks::SetCompletion(int drawIndex) {
    engine::PlayerPrefs::SetInt(Key(kCompletionPrefix, drawIndex), 1);
}

bool MegaMarks::IsFinished(int index, int partCount) {
    const int drawIndex = Preferences::GetMegaLevelDrawIndex(index);
    // A picture of 5 parts needs draw index 4 and mark 4. At draw index 2 it is unfinished even if
    // a 3-part picture has set mark 2. Zero parts never count as finished.
    return partCount > 0 && drawIndex == partCount - 1 && Completion(drawIndex) != 0;
}

}  // namespace game
