/*
 * Checks that a level's progress is stored while it is played, taken up again when the level
 * loads, and removed once it is finished, left or no longer fits. Load builds the level, gives it
 * the shared slot and may put progress there before the first frame, since that frame is when the
 * level resumes. Stored reads the same slot back, so tests can follow what has been kept after
 * each action. Two parameterized fixtures add tables for progress that does not fit and for the
 * ways of leaving a level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "LevelScene.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "game/level/LevelProgress.h"
#include "game/level/LevelProgressStore.h"

namespace {

using namespace leveltest;

// The single slot behind Load, Stored and the default level number of Kept, so all three speak of
// the same progress.
const LevelSlot kSlot = LevelSlot::Sequence(3);

// Kept is public and static because the table of mismatches calls it from outside the class.
class LevelResume : public ::testing::Test {
  public:
    // Progress on this level; picture is added to the level's own fingerprint.
    static LevelProgress Kept(int strokes, std::vector<int> groupColors = {},
                              int color = LevelProgress::kNoColor, int picture = 0,
                              int levelIndex = kSlot.levelIndex) {
        LevelProgress progress;
        progress.levelIndex = levelIndex;
        progress.picture = picture;
        progress.strokes = strokes;
        progress.groupColors = std::move(groupColors);
        progress.color = color;
        return progress;
    }

  protected:
    void TearDown() override { Input::Reset(); }

    // A level whose progress is kept in kSlot; kept, when given, is stored before the level starts.
    LevelScene& Load(const LevelOptions& options, std::optional<LevelProgress> kept = std::nullopt) {
        scene = std::make_unique<LevelScene>(tw, options);
        scene->level->progressSlot = kSlot;
        if (kept) {
            // Kept holds only a difference, and the level's real fingerprint is added here. With 0
            // the progress fits, while 1 gives a fingerprint the level does not have.
            kept->picture += Shape().picture;
            LevelProgressStore::Save(kSlot, *kept);
        }
        // The level starts in this frame, so the slot and the stored progress must both be in
        // place before it.
        tw.Frames(1);
        return *scene;
    }
    // Worked out from the live level's name, stroke count and palettes, so no fingerprint is
    // written into the tests.
    LevelShape Shape() const {
        return LevelShape::Of(scene->level->gameObject().name(),
                              static_cast<int>(scene->level->strokes.size()), scene->paint->colorHolders);
    }
    static std::optional<LevelProgress> Stored() { return LevelProgressStore::Load(kSlot); }
    // Both halves are needed: the outline to draw must be gone and the finished stroke visible.
    static bool Finished(const StrokesManager& stroke) {
        return !stroke.beforeStroke->activeSelf() && stroke.afterStroke->activeSelf();
    }
    void PickAndColour(int button) {
        scene->buttons[static_cast<std::size_t>(button)]->ApplyChangedColor();
        for (const auto& card : scene->paint->currentCardHolder.cards)
            LevelScene::SetMask(*card, 0);
        tw.Frames(1);
        ASSERT_TRUE(scene->Tick().activeSelf());
    }

    testsupport::TestWorld tw;
    LogCapture log;
    // Declared last and therefore destroyed first, while the world and the log still exist.
    std::unique_ptr<LevelScene> scene;
};

TEST_F(LevelResume, EveryFinishedStrokePickedColourAndConfirmedGroupIsKeptUntilTheLevelIsDone) {
    LevelScene& level = Load({.strokes = 2, .groups = {1, 1}});
    EXPECT_FALSE(Stored()) << "nothing is kept before the first stroke is finished";
    tw.Seconds(1.3f);
    level.DrawCurrentStroke();
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->strokes, 1);
    EXPECT_EQ(Stored()->picture, Shape().picture);
    EXPECT_EQ(Stored()->levelIndex, kSlot.levelIndex);
    // A shorter wait than before the first stroke, as the marker now only goes on to the next one.
    tw.Seconds(0.75f);
    level.DrawCurrentStroke();
    EXPECT_EQ(Stored()->strokes, 2);
    EXPECT_EQ(Stored()->groups(), 0);
    ASSERT_TRUE(level.FramesUntil([&] { return level.paint->isChecking; }, 3.0f));

    PickAndColour(1);
    // The picked colour is kept as its index in the palette even before the group is confirmed.
    EXPECT_EQ(Stored()->color, 1);
    level.ui->TickBtnPressed();
    // Confirming moves the index into the list of finished groups and leaves the current colour
    // empty for the next group.
    EXPECT_EQ(Stored()->groupColors, std::vector<int>{1});
    EXPECT_EQ(Stored()->color, LevelProgress::kNoColor);
    ASSERT_TRUE(
        level.FramesUntil([&] { return level.paint->cardIndex == 1 && level.paint->isChecking; }, 3.0f));
    PickAndColour(0);
    level.ui->TickBtnPressed();
    EXPECT_FALSE(Stored()) << "a finished level keeps nothing";
}

TEST_F(LevelResume, AKeptStrokeResumesWithTheFinishedStrokesShownAndTheNextMarkerOut) {
    // Two strokes are done, so index 2 is next; the message counts from one and calls it stroke 3.
    LevelScene& level = Load({.strokes = 3}, Kept(2));
    EXPECT_TRUE(log.Contains("Resumed Level4 at stroke 3 of 3"));
    EXPECT_EQ(level.level->currentStrokeIndex, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Finished(level.Stroke(i))) << i;
        EXPECT_FALSE(level.Line(i).gameObject().activeSelf()) << i;
        EXPECT_FALSE(level.MarkerOf(i).gameObject().activeSelf()) << i;
        // Resuming also has to move finished strokes under the pictures object.
        EXPECT_EQ(level.Stroke(i).transform().parent(), &level.pictures->transform()) << i;
    }
    EXPECT_FALSE(Finished(level.Stroke(2)));
    EXPECT_TRUE(level.MarkerOf(2).gameObject().activeSelf());
    EXPECT_EQ(level.focus->focusObject.get(), &level.Stroke(2).beforeStroke->transform());
    // The marker travels only to the stroke to draw, as quickly as after a finished stroke, and play
    // goes on from there.
    tw.Seconds(0.35f);
    EXPECT_EQ(level.MarkerOf(2).transform().position(), Vector3(-2, -3, 0));
    level.DrawCurrentStroke();
    EXPECT_TRUE(Finished(level.Stroke(2)));
    EXPECT_TRUE(level.paint->gameObject().activeSelf());
}

TEST_F(LevelResume, AKeptGroupResumesWithTheConfirmedGroupsColouredAndTheColourPicked) {
    // Both strokes are drawn, group 0 was confirmed in colour 2 and group 1 in colour 0, and
    // colour 1 was picked for the third group but not confirmed.
    LevelScene& level = Load({.strokes = 2, .groups = {2, 1, 1}}, Kept(2, {2, 0}, 1));
    EXPECT_TRUE(log.Contains("Resumed Level4 at group 3 of 3"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Finished(level.Stroke(i))) << i;
        EXPECT_FALSE(level.Line(i).gameObject().activeSelf()) << i;
    }
    EXPECT_FALSE(level.line->gameObject().activeSelf());
    // With the strokes finished, only the first marker is used for colouring.
    EXPECT_TRUE(level.MarkerOf(0).gameObject().activeSelf());
    EXPECT_FALSE(level.MarkerOf(1).gameObject().activeSelf());
    EXPECT_TRUE(AdCaller::ispaint);
    ASSERT_TRUE(level.paint->gameObject().activeSelf());
    tw.Frames(2);
    EXPECT_EQ(level.paint->cardIndex, 2);
    EXPECT_EQ(level.paint->currentCardHolder.cards, level.Group(2).cards);
    EXPECT_EQ(level.MarkerOf(0).dragBound->boundingCollider, level.Group(2).boundingCollider);
    // The same indices as in the kept progress, one for each confirmed group.
    const int colours[] = {2, 0};
    for (int g = 0; g < 2; ++g) {
        for (const auto& card : level.Group(g).cards) {
            EXPECT_TRUE(card->gameObject().activeSelf());
            EXPECT_EQ(card->Card->RenderTexture->FullSum(), 0u) << "coloured in full";
            EXPECT_EQ(card->SpriteCard->GetComponent<SpriteRenderer>()->color(),
                      level.paint->colorHolders[static_cast<std::size_t>(g)]
                          .colors[static_cast<std::size_t>(colours[g])]);
            EXPECT_EQ(card->transform().Find("Hint"), nullptr);
        }
    }
    // The group itself starts clean, its colour already chosen once its palette comes.
    ASSERT_TRUE(level.FramesUntil([&] { return level.paint->isChecking; }, 2.5f));
    EXPECT_EQ(level.paint->color, level.paint->colorHolders[2].colors[1]);
    // The kept colour counts as a pick, so the palette stays closed and the marker may be used at
    // once.
    for (const ColorButton* button : level.buttons)
        EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_TRUE(level.ui->ColorResetbtn->activeSelf());
    EXPECT_TRUE(Static::isMarkerAllowed);
    EXPECT_EQ(level.camera->transform().position(), Vector3(0, 0, -10));
    // Confirmed groups are restored directly, not by going through the change to the next group,
    // which would log this line.
    EXPECT_EQ(log.Count("Next Card"), 0);
}

// One row of the mismatch table: a name for the test, the progress to store, whose picture is
// still a difference to the level's fingerprint, and the message expected.
struct MismatchCase {
    const char* name;
    LevelProgress kept;
    std::string logged;
};

// Names of parameterized tests may hold only letters, digits and underscores, so the spaces have
// to go.
std::string MismatchName(const ::testing::TestParamInfo<MismatchCase>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

class LevelResumeMismatch : public LevelResume, public ::testing::WithParamInterface<MismatchCase> {};

TEST_P(LevelResumeMismatch, ProgressThatDoesNotFitTheLevelIsNamedDroppedAndTheLevelStartsFresh) {
    LevelScene& level = Load({.strokes = 2}, GetParam().kept);
    EXPECT_TRUE(log.Contains(GetParam().logged));
    // Dropped from the store as well, so the next load does not meet the same progress again.
    EXPECT_FALSE(Stored());
    EXPECT_EQ(level.level->currentStrokeIndex, 0);
    EXPECT_FALSE(Finished(level.Stroke(0)));
    EXPECT_TRUE(level.MarkerOf(0).gameObject().activeSelf());
    EXPECT_FALSE(level.paint->gameObject().activeSelf());
}

// The second row fits the picture, but palettes have three colours, so index 5 does not exist. The
// message counts groups from one.
INSTANTIATE_TEST_SUITE_P(
    Kept, LevelResumeMismatch,
    ::testing::Values(
        MismatchCase{"another picture", LevelResume::Kept(1, {}, LevelProgress::kNoColor, 1),
                     "Saved progress of Level4 dropped: it was made on another version of the picture"},
        MismatchCase{"a colour the palette lacks", LevelResume::Kept(2, {5}),
                     "Saved progress of Level4 dropped: group 1 has colour 5 outside its palette"}),
    MismatchName);

// The sequence slot holds one level's progress; loading another level leaves it for its own.
TEST_F(LevelResume, ProgressOfAnotherLevelIsLeftForThatLevel) {
    // The fingerprint fits and only the level number differs. That is no error, so the progress is
    // neither used nor removed.
    LevelScene& level = Load({.strokes = 2}, Kept(1, {}, LevelProgress::kNoColor, 0, 7));
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(level.level->currentStrokeIndex, 0);
    EXPECT_FALSE(Finished(level.Stroke(0)));
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->levelIndex, 7);
}

using Leave = void (UIManager::*)();

std::string LeaveName(const ::testing::TestParamInfo<Leave>& info) {
    // Looked up by position, so there must be one name for each function in the list below, in the
    // same order.
    const char* names[] = {"Restart", "Next", "GrantedSkip"};
    return names[info.index];
}

class LevelResumeLeave : public LevelResume, public ::testing::WithParamInterface<Leave> {};

TEST_P(LevelResumeLeave, RestartNextAndAGrantedSkipForgetTheKeptProgress) {
    LevelScene& level = Load({.strokes = 2}, Kept(1));
    // Still there after loading: resuming alone does not use up the progress, so its removal below
    // comes from leaving.
    ASSERT_TRUE(Stored());
    (level.ui->*GetParam())();
    EXPECT_FALSE(Stored());
}

INSTANTIATE_TEST_SUITE_P(Screen, LevelResumeLeave,
                         ::testing::Values(&UIManager::RestartScene, &UIManager::NextLevel,
                                           &UIManager::RewardForSkipLevel),
                         LeaveName);

}  // namespace
