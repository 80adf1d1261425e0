/*
 * Tests saved colouring progress from its rules to its storage. A LevelShape describes the level
 * as built, and LevelProgress::MismatchWith() compares a saved state with it, returning an empty
 * text when they fit. The store writes a state as separate PlayerPrefs rows for each slot and
 * reads it back whole or not at all. Level 13 with four strokes and three palettes serves as the
 * common example.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "game/level/LevelProgress.h"
#include "game/level/LevelProgressStore.h"

namespace {

using engine::PlayerPrefs;
using game::ColorHolder;
using game::LevelProgress;
using game::LevelProgressStore;
using game::LevelShape;
using game::LevelSlot;

const std::vector<ColorHolder> kPalettes = {
    ColorHolder{{{1, 0, 0, 1}, {0, 1, 0, 1}}},
    ColorHolder{{{0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}}},
    ColorHolder{{{1, 1, 1, 1}, {0, 0, 0, 1}}},
};

LevelShape Shape() {
    return LevelShape::Of("Level strawberry", 4, kPalettes);
}

// Starts from a finished outline, 4 strokes of 4, so colours are permitted; tests lower strokes to
// get a level still being drawn. groupColors holds one colour index per confirmed group, and color
// is the choice for the group after them.
LevelProgress Colouring(std::vector<int> groupColors, int color) {
    LevelProgress progress;
    progress.levelIndex = 13;
    progress.picture = Shape().picture;
    progress.strokes = 4;
    progress.groupColors = std::move(groupColors);
    progress.color = color;
    return progress;
}

TEST(LevelShapeTest, TheFingerprintFollowsTheNameTheStrokesAndEveryPaletteColour) {
    const int picture = Shape().picture;
    EXPECT_EQ(LevelShape::Of("Level strawberry", 4, kPalettes).picture, picture);
    EXPECT_NE(LevelShape::Of("Level cherry", 4, kPalettes).picture, picture);
    EXPECT_NE(LevelShape::Of("Level strawberry", 5, kPalettes).picture, picture);
    std::vector<ColorHolder> recoloured = kPalettes;
    // Changes the last colour of the last palette, which a fingerprint that stops early would
    // miss.
    recoloured[2].colors[1] = {0.5f, 0, 0, 1};
    EXPECT_NE(LevelShape::Of("Level strawberry", 4, recoloured).picture, picture);
    // Dropping a palette counts as a change even though the remaining ones are equal.
    std::vector<ColorHolder> fewer(kPalettes.begin(), kPalettes.end() - 1);
    EXPECT_NE(LevelShape::Of("Level strawberry", 4, fewer).picture, picture);
    EXPECT_GE(picture, 0);
    EXPECT_EQ(Shape().paletteSizes, (std::vector<int>{2, 3, 2}));
}

TEST(LevelProgressTest, ProgressFitsOnlyTheLevelItWasMadeOn) {
    // kNoColor means that no colour is picked for the current group, so it is not held against the
    // palette.
    LevelProgress drawing = Colouring({}, LevelProgress::kNoColor);
    drawing.strokes = 2;
    LevelProgress otherPicture = Colouring({1}, 0);
    otherPicture.picture += 1;
    LevelProgress tooManyStrokes = Colouring({}, LevelProgress::kNoColor);
    tooManyStrokes.strokes = 5;
    LevelProgress colouredWhileDrawing = Colouring({0}, LevelProgress::kNoColor);
    colouredWhileDrawing.strokes = 3;
    struct Case {
        const char* name;
        LevelProgress progress;
        std::string mismatch;
    };
    // The palettes have 2, 3 and 2 colours. For {1, 2} with colour 1, group 1 uses index 1 of 2,
    // group 2 index 2 of 3 and the current third group index 1 of 2, so it fits. Three confirmed
    // groups do not fit, as no current group is left. Messages count groups from 1.
    const Case cases[] = {
        {"drawing", drawing, ""},
        {"first group", Colouring({}, LevelProgress::kNoColor), ""},
        {"last group, colour picked", Colouring({1, 2}, 1), ""},
        {"another picture", otherPicture, "it was made on another version of the picture"},
        {"too many strokes", tooManyStrokes, "5 finished strokes of 4"},
        {"every group done", Colouring({0, 0, 0}, LevelProgress::kNoColor), "3 confirmed groups of 3"},
        {"colours while drawing", colouredWhileDrawing,
         "colours are kept for a level still in its outline phase"},
        {"group colour outside", Colouring({2}, LevelProgress::kNoColor),
         "group 1 has colour 2 outside its palette"},
        {"negative group colour", Colouring({0, -1}, LevelProgress::kNoColor),
         "group 2 has colour -1 outside its palette"},
        {"picked colour outside", Colouring({0, 1}, 2), "the current group has colour 2 outside its palette"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.progress.MismatchWith(Shape()), c.mismatch) << c.name;
}

class LevelProgressStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { PlayerPrefs::OpenInMemory(); }
    const LevelSlot slot = LevelSlot::Sequence(13);
};

TEST_F(LevelProgressStoreTest, SlotsNameTheLevelAsTheProgressionEventsDo) {
    // Labels count from 1 while levelIndex counts from 0.
    EXPECT_EQ(LevelSlot::Sequence(13).label, "Level14");
    EXPECT_EQ(LevelSlot::Flag(2).label, "FlagLevel3");
    EXPECT_EQ(LevelSlot::Flag(2).levelIndex, 2);
    // Indexes 2 and 21 share a leading digit, yet their keys must differ.
    EXPECT_NE(LevelSlot::Flag(2).key, LevelSlot::Flag(21).key);
}

TEST_F(LevelProgressStoreTest, ProgressReadsBackAsSavedAndEachSlotKeepsItsOwn) {
    const LevelProgress saved = Colouring({1, 2}, 0);
    LevelProgressStore::Save(slot, saved);
    // Saved second, so the checks below show that a flag level neither overwrites the sequence
    // slot nor changes SequenceLevel().
    LevelProgressStore::Save(LevelSlot::Flag(0), Colouring({0}, 1));
    std::optional<LevelProgress> read = LevelProgressStore::Load(slot);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->levelIndex, 13);
    EXPECT_EQ(read->picture, saved.picture);
    EXPECT_EQ(read->strokes, 4);
    EXPECT_EQ(read->groupColors, saved.groupColors);
    EXPECT_EQ(read->color, 0);
    EXPECT_EQ(LevelProgressStore::SequenceLevel(), 13);

    // Clearing one slot must leave the rows of the other in place.
    LevelProgressStore::Clear(slot);
    EXPECT_FALSE(LevelProgressStore::Load(slot));
    EXPECT_FALSE(LevelProgressStore::SequenceLevel());
    ASSERT_TRUE(LevelProgressStore::Load(LevelSlot::Flag(0)));
    EXPECT_EQ(LevelProgressStore::Load(LevelSlot::Flag(0))->groupColors, std::vector<int>{0});
}

TEST_F(LevelProgressStoreTest, DamagedRowsAreNamedAndTheWholeProgressIsDropped) {
    struct Case {
        const char* damage;
        void (*apply)();
        std::string logged;
    };
    const Case cases[] = {
        {"missing group colour", [] { PlayerPrefs::DeleteKey("SavedLevel_GroupColor_1"); },
         "Saved progress of Level14 dropped: SavedLevel_GroupColor_1 is missing or damaged"},
        {"missing stroke count", [] { PlayerPrefs::DeleteKey("SavedLevel_Strokes"); },
         "Saved progress of Level14 dropped: SavedLevel_Strokes is missing or damaged"},
        {"absurd group count", [] { PlayerPrefs::SetInt("SavedLevel_Groups", 1 << 30); },
         "Saved progress of Level14 dropped: SavedLevel_Groups is missing or damaged"},
        {"negative group count", [] { PlayerPrefs::SetInt("SavedLevel_Groups", -3); },
         "Saved progress of Level14 dropped: SavedLevel_Groups is missing or damaged"},
    };
    for (const Case& c : cases) {
        // Saved anew for each case, because the failed load before it dropped the rows.
        LevelProgressStore::Save(slot, Colouring({1, 2}, 0));
        c.apply();
        // Created after the damage, so it holds just what Load() logs.
        engine::LogCapture log;
        EXPECT_FALSE(LevelProgressStore::Load(slot)) << c.damage;
        EXPECT_TRUE(log.Contains(c.logged)) << c.damage;
        EXPECT_FALSE(PlayerPrefs::HasKey("SavedLevel_Index")) << c.damage;
        // This row must go even when the stored group count is unusable, so the cleanup cannot
        // depend on that count alone.
        EXPECT_FALSE(PlayerPrefs::HasKey("SavedLevel_GroupColor_0")) << c.damage;
    }
}

}  // namespace
