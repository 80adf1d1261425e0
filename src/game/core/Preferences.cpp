#include "game/core/Preferences.h"

#include <string>

#include "engine/PlayerPrefs.h"

namespace game {

using engine::PlayerPrefs;

namespace {

std::string IndexedKey(const char* prefix, int index) { return std::string(prefix) + "_" + std::to_string(index); }

void SetMark(const char* prefix, int index) { PlayerPrefs::SetInt(IndexedKey(prefix, index), 1); }
int GetMark(const char* prefix, int index) { return PlayerPrefs::GetInt(IndexedKey(prefix, index), 0); }

}  // namespace

int Preferences::Level() { return PlayerPrefs::GetInt("Level", 0); }
void Preferences::SetLevel(int value) { PlayerPrefs::SetInt("Level", value); }
int Preferences::LevelNumber() { return PlayerPrefs::GetInt("LevelNumber", 1); }
void Preferences::SetLevelNumber(int value) { PlayerPrefs::SetInt("LevelNumber", value); }
int Preferences::MusicState() { return PlayerPrefs::GetInt("Music", 1); }
void Preferences::SetMusicState(int value) { PlayerPrefs::SetInt("Music", value); }
int Preferences::SoundState() { return PlayerPrefs::GetInt("Sound", 1); }
void Preferences::SetSoundState(int value) { PlayerPrefs::SetInt("Sound", value); }
int Preferences::VibrateState() { return PlayerPrefs::GetInt("Vibration", 1); }
void Preferences::SetVibrateState(int value) { PlayerPrefs::SetInt("Vibration", value); }
int Preferences::HoldTutorialWatched() { return PlayerPrefs::GetInt("HoldTutorial", 0); }
void Preferences::SetHoldTutorialWatched(int value) { PlayerPrefs::SetInt("HoldTutorial", value); }
int Preferences::MarkerSelectedIndex() { return PlayerPrefs::GetInt("MarkerSelected", 0); }
void Preferences::SetMarkerSelectedIndex(int value) { PlayerPrefs::SetInt("MarkerSelected", value); }
int Preferences::FlagPopup() { return PlayerPrefs::GetInt("FlagPopup", 0); }
void Preferences::SetFlagPopup(int value) { PlayerPrefs::SetInt("FlagPopup", value); }
int Preferences::Mode() { return PlayerPrefs::GetInt("Mode", 0); }
void Preferences::SetMode(int value) { PlayerPrefs::SetInt("Mode", value); }
int Preferences::Audio() { return PlayerPrefs::GetInt("Audio", 1); }
int Preferences::AdsStop() { return PlayerPrefs::GetInt("AdsStop", 0); }
void Preferences::SetAdsStop(int value) { PlayerPrefs::SetInt("AdsStop", value); }
int Preferences::MaxAdStop() { return PlayerPrefs::GetInt("MaxAdStop", 0); }
void Preferences::SetMaxAdStop(int value) { PlayerPrefs::SetInt("MaxAdStop", value); }

void Preferences::SetMarkerUnlock(int index) { SetMark("MarkerUnlocked", index); }
int Preferences::GetMarkerUnlock(int index) { return GetMark("MarkerUnlocked", index); }
void Preferences::SetMegaLevelUnlock(int index) { SetMark("MegaLevelUnlocked", index); }
int Preferences::GetMegaLevelUnlock(int index) { return GetMark("MegaLevelUnlocked", index); }
void Preferences::SetMagicLevelUnlock(int index) { SetMark("MagicLevelUnlock", index); }
int Preferences::GetMagicLevelUnlock(int index) { return GetMark("MagicLevelUnlock", index); }
void Preferences::SetMagicLevelComplete(int index) { SetMark("MagicLevelCompleted", index); }
int Preferences::GetMagicLevelComplete(int index) { return GetMark("MagicLevelCompleted", index); }
void Preferences::SetFlagLevelUnlock(int index) { SetMark("FlagLevelUnlocked", index); }
int Preferences::GetFlagLevelUnlock(int index) { return GetMark("FlagLevelUnlocked", index); }
void Preferences::SetFlagLevelComplete(int index) { SetMark("FlagLevelCompleted", index); }
int Preferences::GetFlagLevelComplete(int index) { return GetMark("FlagLevelCompleted", index); }

void Preferences::SetMegaLevelDrawIndex(int levelIndex, int drawIndex) {
    PlayerPrefs::SetInt(IndexedKey("MegaLevelDrawIndex", levelIndex), drawIndex);
}
int Preferences::GetMegaLevelDrawIndex(int levelIndex) {
    return PlayerPrefs::GetInt(IndexedKey("MegaLevelDrawIndex", levelIndex), -1);
}

}  // namespace game
