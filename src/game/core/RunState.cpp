/*
 * Holds the single process-wide record and turns its screen-shaping fields into name and number
 * pairs and back. EachValue is the one list of those fields, shared by Values and SetValues, so
 * what is saved and what is restored cannot drift apart.
 */
#include "game/core/RunState.h"

#include <type_traits>

namespace game {

RunState& RunState::Current() {
    static RunState state;
    return state;
}

void RunState::Reset() {
    // Assigns over the same object instead of replacing it, so references bound to its fields stay
    // valid.
    Current() = RunState{};
}

namespace {

// Every screen-shaping field as a number under its name.
template <typename State, typename Visit>
void EachValue(State& state, Visit visit) {
    // These names are written into tapes. After a rename, a tape holding the old name no longer
    // matches, and the field keeps its current value.
    visit("isMarkerAllowed", state.isMarkerAllowed);
    visit("keepGalleryActive", state.keepGalleryActive);
    visit("keepMagicGalleryActive", state.keepMagicGalleryActive);
    visit("megaLevelIndex", state.megaLevelIndex);
    visit("keepFlagSelectionActive", state.keepFlagSelectionActive);
    visit("isComingFromFlagPopup", state.isComingFromFlagPopup);
    visit("fadeOnce", state.fadeOnce);
    visit("flagLevelIndex", state.flagLevelIndex);
    visit("maskLastIndex", state.maskLastIndex);
    visit("magicLevelIndex", state.magicLevelIndex);
    visit("ispaint", state.ispaint);
    visit("isMegaLevel", state.isMegaLevel);
    visit("useLoadingOnNext", state.useLoadingOnNext);
    visit("usePopup", state.usePopup);
    visit("useFlagPopup", state.useFlagPopup);
    visit("allPopups", state.allPopups);
}

}  // namespace

std::vector<std::pair<std::string, int>> RunState::Values() const {
    std::vector<std::pair<std::string, int>> values;
    // The fields are bool or int; the cast stores true as 1 and false as 0.
    EachValue(*this, [&](const char* name, const auto& field) {
        values.emplace_back(name, static_cast<int>(field));
    });
    return values;
}

void RunState::SetValues(const std::vector<std::pair<std::string, int>>& values) {
    // Named, not bound: clang before 16 cannot capture a structured binding in a lambda.
    for (const auto& entry : values) {
        EachValue(*this, [&entry](const char* name, auto& field) {
            // The cast goes back to the field's own type, so for a bool any number but 0 becomes
            // true. If a name occurs twice, the later entry wins.
            if (entry.first == name)
                field = static_cast<std::remove_reference_t<decltype(field)>>(entry.second);
        });
    }
}

}  // namespace game
