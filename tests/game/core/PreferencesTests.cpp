/*
 * Pins down the names and fallbacks under which the preference accessors use engine::PlayerPrefs.
 * Each test opens an in-memory store first, so nothing is read from a real installation. The
 * getter is tried on an unset key, then the setter writes, and the raw key is read past the
 * accessors, so a getter and setter that agree on a wrong name still fail.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/PlayerPrefs.h"
#include "game/core/Preferences.h"

using game::Preferences;

namespace {

class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::PlayerPrefs::OpenInMemory(); }
};

TEST_F(PreferencesTest, FreshInstallDefaultsAndKeys) {
    struct Case {
        const char* key;
        int fallback;
        std::function<int()> get;
        std::function<void(int)> set;
    };
    const Case cases[] = {
        {"Level", 0, Preferences::Level, Preferences::SetLevel},
        {"LevelNumber", 1, Preferences::LevelNumber, Preferences::SetLevelNumber},
        {"Music", 1, Preferences::MusicState, Preferences::SetMusicState},
        {"Sound", 1, Preferences::SoundState, Preferences::SetSoundState},
        {"Vibration", 1, Preferences::VibrateState, Preferences::SetVibrateState},
        {"HoldTutorial", 0, Preferences::HoldTutorialWatched, Preferences::SetHoldTutorialWatched},
        {"MarkerSelected", 0, Preferences::MarkerSelectedIndex, Preferences::SetMarkerSelectedIndex},
        {"FlagPopup", 0, Preferences::FlagPopup, Preferences::SetFlagPopup},
        {"Mode", 0, Preferences::Mode, Preferences::SetMode},
    };
    for (const Case& c : cases) {
        // The cases share one store and leave 42 behind, so two accessors on the same key would
        // make the later one miss its fallback here.
        EXPECT_EQ(c.get(), c.fallback) << c.key;
        c.set(42);
        // The fallback -99 differs from 42, so a missing key cannot pass.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -99), 42) << c.key;
        EXPECT_EQ(c.get(), 42) << c.key;
    }
}

TEST_F(PreferencesTest, IndexedMarksUseUnderscoreKeysAndOnlySet) {
    struct Case {
        const char* prefix;
        // Takes just the index: the value written is 1, so a mark can be set but not cleared
        // through it.
        std::function<void(int)> set;
        std::function<int(int)> get;
    };
    const Case cases[] = {
        {"MarkerUnlocked", Preferences::SetMarkerUnlock, Preferences::GetMarkerUnlock},
        {"MegaLevelUnlocked", Preferences::SetMegaLevelUnlock, Preferences::GetMegaLevelUnlock},
        {"MagicLevelUnlock", Preferences::SetMagicLevelUnlock, Preferences::GetMagicLevelUnlock},
        {"MagicLevelCompleted", Preferences::SetMagicLevelComplete, Preferences::GetMagicLevelComplete},
        {"FlagLevelUnlocked", Preferences::SetFlagLevelUnlock, Preferences::GetFlagLevelUnlock},
        {"FlagLevelCompleted", Preferences::SetFlagLevelComplete, Preferences::GetFlagLevelComplete},
    };
    for (const Case& c : cases) {
        // Zero, negative and largest int indexes read as unset too. Index 3 must give 0 here for
        // the later 1 to prove the write.
        for (int index : {0, 3, -1, 2147483647})
            EXPECT_EQ(c.get(index), 0) << c.prefix << index;
        c.set(3);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string(c.prefix) + "_3", 0), 1) << c.prefix;
        EXPECT_EQ(c.get(3), 1);
        EXPECT_EQ(c.get(4), 0);
    }
}

TEST_F(PreferencesTest, MegaDrawIndexDefaultsToMinusOne) {
    // Unset gives -1 rather than 0, which keeps a stored index 0 distinct from no index.
    EXPECT_EQ(Preferences::GetMegaLevelDrawIndex(2), -1);
    Preferences::SetMegaLevelDrawIndex(2, 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MegaLevelDrawIndex_2", 0), 5);
    EXPECT_EQ(Preferences::GetMegaLevelDrawIndex(2), 5);
    EXPECT_EQ(Preferences::GetMegaLevelDrawIndex(3), -1);
}

}  // namespace
