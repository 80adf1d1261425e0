/*
 * Maps each setting and progress value to one integer in PlayerPrefs, under a key from StoreKeys,
 * with the default in the getter deciding what a fresh store reads. Values kept per marker or
 * level build their key from a prefix and an index. Nothing is cached or range-checked here, so
 * callers get back just what was stored. Since every access goes through PlayerPrefs, these
 * accessors also follow the in-memory store that PictureKeeping::RestoreStartOf opens.
 */
#include "game/core/Preferences.h"

#include <string>

#include "engine/PlayerPrefs.h"
#include "game/core/StoreKeys.h"

namespace game {

using engine::PlayerPrefs;

namespace {

// Index 3 gives the prefix followed by _3. The index is not checked, so a negative one makes a key
// of its own, such as _-1. Changing this form would cut players off from marks already stored.
std::string IndexedKey(const char* prefix, int index) {
    return std::string(prefix) + "_" + std::to_string(index);
}

// Marks go one way: there is no call to clear one, and setting it twice changes nothing.
void SetMark(const char* prefix, int index) {
    PlayerPrefs::SetInt(IndexedKey(prefix, index), 1);
}
int GetMark(const char* prefix, int index) {
    return PlayerPrefs::GetInt(IndexedKey(prefix, index), 0);
}

}  // namespace

// A fresh store reads 0, which is not above maskLastIndex, so Static::SceneForCurrentLevel sends a
// new player to the mask scene.
int Preferences::Level() {
    return PlayerPrefs::GetInt(StoreKeys::Level, 0);
}
void Preferences::SetLevel(int value) {
    PlayerPrefs::SetInt(StoreKeys::Level, value);
}
// Starts at 1 where Level starts at 0. Neither setter updates the other, so a caller that advances
// both has to write both.
int Preferences::LevelNumber() {
    return PlayerPrefs::GetInt(StoreKeys::LevelNumber, 1);
}
void Preferences::SetLevelNumber(int value) {
    PlayerPrefs::SetInt(StoreKeys::LevelNumber, value);
}
// Reads 1 until something is stored, as the sound, vibration and advert audio values below do; a
// default of 0 would change what new players start with.
int Preferences::MusicState() {
    return PlayerPrefs::GetInt(StoreKeys::Music, 1);
}
void Preferences::SetMusicState(int value) {
    PlayerPrefs::SetInt(StoreKeys::Music, value);
}
int Preferences::SoundState() {
    return PlayerPrefs::GetInt(StoreKeys::Sound, 1);
}
void Preferences::SetSoundState(int value) {
    PlayerPrefs::SetInt(StoreKeys::Sound, value);
}
int Preferences::VibrateState() {
    return PlayerPrefs::GetInt(StoreKeys::Vibration, 1);
}
void Preferences::SetVibrateState(int value) {
    PlayerPrefs::SetInt(StoreKeys::Vibration, value);
}
int Preferences::HoldTutorialWatched() {
    return PlayerPrefs::GetInt(StoreKeys::HoldTutorial, 0);
}
void Preferences::SetHoldTutorialWatched(int value) {
    PlayerPrefs::SetInt(StoreKeys::HoldTutorial, value);
}
int Preferences::MarkerSelectedIndex() {
    return PlayerPrefs::GetInt(StoreKeys::MarkerSelected, 0);
}
// Stores the index without asking GetMarkerUnlock, so whether the marker may be selected is for
// the caller to check first.
void Preferences::SetMarkerSelectedIndex(int value) {
    PlayerPrefs::SetInt(StoreKeys::MarkerSelected, value);
}
int Preferences::FlagPopup() {
    return PlayerPrefs::GetInt(StoreKeys::FlagPopup, 0);
}
void Preferences::SetFlagPopup(int value) {
    PlayerPrefs::SetInt(StoreKeys::FlagPopup, value);
}
int Preferences::Mode() {
    return PlayerPrefs::GetInt(StoreKeys::Mode, 0);
}
void Preferences::SetMode(int value) {
    PlayerPrefs::SetInt(StoreKeys::Mode, value);
}
int Preferences::Audio() {
    return PlayerPrefs::GetInt(StoreKeys::Audio, 1);
}
int Preferences::AdsStop() {
    return PlayerPrefs::GetInt(StoreKeys::AdsStop, 0);
}
void Preferences::SetAdsStop(int value) {
    PlayerPrefs::SetInt(StoreKeys::AdsStop, value);
}
int Preferences::MaxAdStop() {
    return PlayerPrefs::GetInt(StoreKeys::MaxAdStop, 0);
}
void Preferences::SetMaxAdStop(int value) {
    PlayerPrefs::SetInt(StoreKeys::MaxAdStop, value);
}

void Preferences::SetMarkerUnlock(int index) {
    SetMark(StoreKeys::MarkerUnlocked, index);
}
int Preferences::GetMarkerUnlock(int index) {
    return GetMark(StoreKeys::MarkerUnlocked, index);
}
void Preferences::SetMegaLevelUnlock(int index) {
    SetMark(StoreKeys::MegaLevelUnlocked, index);
}
int Preferences::GetMegaLevelUnlock(int index) {
    return GetMark(StoreKeys::MegaLevelUnlocked, index);
}
void Preferences::SetMagicLevelUnlock(int index) {
    SetMark(StoreKeys::MagicLevelUnlock, index);
}
int Preferences::GetMagicLevelUnlock(int index) {
    return GetMark(StoreKeys::MagicLevelUnlock, index);
}
void Preferences::SetMagicLevelComplete(int index) {
    SetMark(StoreKeys::MagicLevelCompleted, index);
}
int Preferences::GetMagicLevelComplete(int index) {
    return GetMark(StoreKeys::MagicLevelCompleted, index);
}
void Preferences::SetFlagLevelUnlock(int index) {
    SetMark(StoreKeys::FlagLevelUnlocked, index);
}
int Preferences::GetFlagLevelUnlock(int index) {
    return GetMark(StoreKeys::FlagLevelUnlocked, index);
}
void Preferences::SetFlagLevelComplete(int index) {
    SetMark(StoreKeys::FlagLevelCompleted, index);
}
int Preferences::GetFlagLevelComplete(int index) {
    return GetMark(StoreKeys::FlagLevelCompleted, index);
}

// Overwrites the earlier part without comparing, so writing a lower drawIndex moves the progress
// back.
void Preferences::SetMegaLevelDrawIndex(int levelIndex, int drawIndex) {
    PlayerPrefs::SetInt(IndexedKey(StoreKeys::MegaLevelDrawIndex, levelIndex), drawIndex);
}
// The default is -1 and not 0 because 0 is a real answer: a stored 0 says the first part is
// finished.
int Preferences::GetMegaLevelDrawIndex(int levelIndex) {
    return PlayerPrefs::GetInt(IndexedKey(StoreKeys::MegaLevelDrawIndex, levelIndex), -1);
}

}  // namespace game
