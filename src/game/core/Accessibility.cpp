/*
 * Reads the settings from PlayerPrefs at each call and keeps no copy, so getters follow the store.
 * Setters go through Store, which writes before it raises Changed, so a listener that reads back
 * gets the new value. The event belongs to the current RunState.
 */
#include "game/core/Accessibility.h"

#include "engine/PlayerPrefs.h"
#include "game/core/RunState.h"
#include "game/core/StoreKeys.h"

namespace game {

using engine::PlayerPrefs;

namespace {

void Store(const char* key, int value) {
    // The event follows even when the value is the same as before.
    PlayerPrefs::SetInt(key, value);
    Accessibility::Changed().Invoke();
}

}  // namespace

Language Accessibility::CurrentLanguage() {
    const int stored = PlayerPrefs::GetInt(StoreKeys::Language, 0);
    // A stored number outside the enum reads as Chinese.
    return stored >= 0 && stored < kLanguageCount ? static_cast<Language>(stored) : Language::Chinese;
}

void Accessibility::SetLanguage(Language language) {
    Store(StoreKeys::Language, static_cast<int>(language));
}

Language Accessibility::NextLanguage(Language language) {
    // The remainder wraps the last language to the first: (1 + 1) % 2 = 0.
    return static_cast<Language>((static_cast<int>(language) + 1) % kLanguageCount);
}

bool Accessibility::ColourMarks() {
    return PlayerPrefs::GetInt(StoreKeys::ColourMarks, 0) != 0;
}
void Accessibility::SetColourMarks(bool on) {
    Store(StoreKeys::ColourMarks, on ? 1 : 0);
}

bool Accessibility::ReducedMotion() {
    return PlayerPrefs::GetInt(StoreKeys::ReducedMotion, 0) != 0;
}
void Accessibility::SetReducedMotion(bool on) {
    Store(StoreKeys::ReducedMotion, on ? 1 : 0);
}

float Accessibility::GlideSeconds(float seconds) {
    return ReducedMotion() ? 0.0f : seconds;
}

engine::Event<>& Accessibility::Changed() {
    return RunState::Current().accessChanged;
}

}  // namespace game
