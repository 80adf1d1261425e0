#pragma once

namespace game::StoreKeys {

// Fixed: players' stored progress is read back under these keys; renaming one loses it. Indexed marks
// add "_" and the index; the ones marked "+ index" add the index with no separator.
inline constexpr const char* Level = "Level";
inline constexpr const char* LevelNumber = "LevelNumber";
inline constexpr const char* Music = "Music";
inline constexpr const char* Sound = "Sound";
inline constexpr const char* Vibration = "Vibration";
inline constexpr const char* HoldTutorial = "HoldTutorial";
inline constexpr const char* MarkerSelected = "MarkerSelected";
inline constexpr const char* FlagPopup = "FlagPopup";
inline constexpr const char* Mode = "Mode";
inline constexpr const char* Audio = "Audio";
inline constexpr const char* AdsStop = "AdsStop";
inline constexpr const char* MaxAdStop = "MaxAdStop";
inline constexpr const char* MarkerUnlocked = "MarkerUnlocked";
inline constexpr const char* MegaLevelUnlocked = "MegaLevelUnlocked";
inline constexpr const char* MagicLevelUnlock = "MagicLevelUnlock";
inline constexpr const char* MagicLevelCompleted = "MagicLevelCompleted";
inline constexpr const char* FlagLevelUnlocked = "FlagLevelUnlocked";
inline constexpr const char* FlagLevelCompleted = "FlagLevelCompleted";
inline constexpr const char* MegaLevelDrawIndex = "MegaLevelDrawIndex";
inline constexpr const char* MilestoneSent = "key";  // + index 0..4
inline constexpr const char* Ispressed = "Ispressed";
inline constexpr const char* RateUs = "RateUs";
inline constexpr const char* MegaSelection = "MegaLeve";      // + index
inline constexpr const char* MegaCompletion = "IsCompletet";  // + draw index
inline constexpr const char* RemoteLevelOrderCount = "RemoteLevelOrderCount";
inline constexpr const char* RemoteLevelOrder = "RemoteLevelOrder";
// Player choices of language and access aids.
inline constexpr const char* Language = "Language";
inline constexpr const char* ColourMarks = "ColourMarks";
inline constexpr const char* ReducedMotion = "ReducedMotion";

// A level left half done. The level sequence keeps one under SavedLevel, each flag its own under
// SavedFlagLevel + "_" + flag index; each field is the slot's prefix, "_" and the field's name.
inline constexpr const char* SavedLevel = "SavedLevel";
inline constexpr const char* SavedFlagLevel = "SavedFlagLevel";
inline constexpr const char* SavedIndex = "Index";
inline constexpr const char* SavedPicture = "Picture";
inline constexpr const char* SavedStrokes = "Strokes";
inline constexpr const char* SavedGroups = "Groups";
inline constexpr const char* SavedColor = "Color";
inline constexpr const char* SavedGroupColor = "GroupColor";  // + "_" + group index

}  // namespace game::StoreKeys
