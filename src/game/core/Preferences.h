#pragma once

namespace game {

// Typed accessors over the persistent preference store: reads come from its copy in memory and
// every write goes to it at once.
class Preferences {
  public:
    static int Level();
    static void SetLevel(int value);
    static int LevelNumber();
    static void SetLevelNumber(int value);
    static int MusicState();
    static void SetMusicState(int value);
    static int SoundState();
    static void SetSoundState(int value);
    static int VibrateState();
    static void SetVibrateState(int value);
    static int HoldTutorialWatched();
    static void SetHoldTutorialWatched(int value);
    static int MarkerSelectedIndex();
    static void SetMarkerSelectedIndex(int value);
    static int FlagPopup();
    static void SetFlagPopup(int value);
    static int Mode();
    static void SetMode(int value);
    // Advert sound; nothing in the game writes it.
    static int Audio();
    // Device-memory switches of the rewarded adverts.
    static int AdsStop();
    static void SetAdsStop(int value);
    static int MaxAdStop();
    static void SetMaxAdStop(int value);

    // Marks: the setter always writes 1; the getter reads 0 for a mark never set.
    static void SetMarkerUnlock(int index);
    static int GetMarkerUnlock(int index);
    static void SetMegaLevelUnlock(int index);
    static int GetMegaLevelUnlock(int index);
    static void SetMagicLevelUnlock(int index);
    static int GetMagicLevelUnlock(int index);
    static void SetMagicLevelComplete(int index);
    static int GetMagicLevelComplete(int index);
    static void SetFlagLevelUnlock(int index);
    static int GetFlagLevelUnlock(int index);
    static void SetFlagLevelComplete(int index);
    static int GetFlagLevelComplete(int index);

    // Last finished part of a mega picture, -1 when none.
    static void SetMegaLevelDrawIndex(int levelIndex, int drawIndex);
    static int GetMegaLevelDrawIndex(int levelIndex);
};

}  // namespace game
