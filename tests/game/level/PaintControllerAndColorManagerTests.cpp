/*
 * Follows the colouring part of a level from the last drawn stroke to the completed screen.
 * StartColouring draws the strokes and waits until the first group is being checked; a test then
 * picks a colour, wipes the masks directly or by dragging, and sees the tick appear once little of
 * the group is left. Pressing the tick leads to the next group or ends the level. The checking
 * flag, the marker permission and the visible palette buttons are the state that these steps pass
 * along, so most tests compare them before and after one action. Waits are often chosen just short
 * of and just past a delay, to pin down when a step happens.
 */
#include <gtest/gtest.h>

#include "LevelScene.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "game/core/Preferences.h"
#include "game/services/AMAnalytics.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsLog.h"
#include "game/ui/ScreenFixture.h"

namespace {

using namespace leveltest;

class Colouring : public ::testing::Test {
  protected:
    // Input is reached through static calls, so a press left behind by one test could otherwise
    // carry over into the next.
    void TearDown() override { Input::Reset(); }

    // Draws the strokes and waits until the first group is prepared and watched.
    void StartColouring(LevelScene& scene) {
        // A failed ASSERT in this helper returns from the helper only; the calling test goes on.
        scene.DrawAllStrokes();
        ASSERT_TRUE(scene.paint->gameObject().activeSelf());
        // Preparation takes two steps of one second, so 2.5 seconds leave half a second to spare.
        ASSERT_TRUE(scene.FramesUntil([&] { return scene.paint->isChecking; }, 2.5f));
    }
    static bool HasHint(const ScratchCardManager& card) { return card.transform().Find("Hint") != nullptr; }
    static bool Shown(const ColorButton* button) { return button->gameObject().activeSelf(); }
    // The parameters of each rewarded placement reported.
    static std::vector<nlohmann::ordered_json> Placements(const game::AnalyticsCapture& capture) {
        std::vector<nlohmann::ordered_json> params;
        // The capture can hold other placement events too, so only rewarded ones are kept, and of
        // those only the parameters.
        for (const auto& record : capture.Of("placement")) {
            if (record["event"] == "RewardedAdPlacement")
                params.push_back(record["params"]);
        }
        return params;
    }

    testsupport::TestWorld tw;
    LogCapture log;
};

TEST_F(Colouring, GroupIsPreparedInTwoOneSecondSteps) {
    // Three cards in the first group and one in the second.
    LevelScene scene(tw, {.groups = {3, 1}});
    scene.DrawAllStrokes();
    // Later checks use the difference from this count, because the message has already appeared at
    // least once by now.
    const int started = log.Count("1122");
    ASSERT_GE(started, 1);
    for (const auto& card : scene.Group(0).cards) {
        EXPECT_TRUE(card->gameObject().activeSelf());
        EXPECT_TRUE(HasHint(*card));
    }
    // Only the current group is brought out; the next one stays hidden, and the palette waits for
    // the end of the first step.
    EXPECT_FALSE(scene.Group(1).cards[0]->gameObject().activeSelf());
    EXPECT_FALSE(Shown(scene.buttons[0]));

    // Ends as soon as the first button shows, which is expected after one second. The first step
    // is then over and the second has just begun.
    ASSERT_TRUE(scene.FramesUntil([&] { return Shown(scene.buttons[0]); }, 1.5f));
    EXPECT_EQ(log.Count("1122"), started + 1);
    for (const auto& card : scene.Group(0).cards)
        EXPECT_FLOAT_EQ(card->Progress->GetProgress(), 1.0f);
    std::vector<int> orders;
    for (const auto& card : scene.Group(0).cards) {
        orders.push_back(card->SpriteCard->GetComponent<SpriteRenderer>()->sortingOrder());
    }
    // The sorting order follows the place in the group, so later cards are drawn over earlier
    // ones.
    EXPECT_EQ(orders, (std::vector<int>{0, 1, 2}));
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(Shown(scene.buttons[k]));
        EXPECT_EQ(scene.buttons[k]->color, scene.paint->colorHolders[0].colors[k]);
        EXPECT_EQ(scene.buttons[k]->GetComponent<Image>()->color(), scene.paint->colorHolders[0].colors[k]);
    }
    // The palette has three colours, so the fourth button is left over and stays hidden.
    EXPECT_FALSE(Shown(scene.buttons[3]));
    EXPECT_FALSE(scene.buttons[1]->IsReward);
    // The last of the three colours is the one to be earned. It carries the reward flag and a
    // child named Lock.
    EXPECT_TRUE(scene.buttons[2]->IsReward);
    ASSERT_EQ(scene.buttons[2]->transform().childCount(), 1);
    EXPECT_EQ(scene.buttons[2]->transform().GetChild(0)->gameObject().name(), "Lock");
    // The colours can already be seen while checking is still off; it starts only after the second
    // step.
    EXPECT_FALSE(scene.paint->isChecking);

    EXPECT_TRUE(scene.FramesUntil([&] { return scene.paint->isChecking; }, 1.1f));
}

// One row of the threshold table. A mask of 255 is an untouched card and 0 a fully coloured one;
// the group is built with as many cards as there are masks.
struct ThresholdCase {
    std::vector<std::uint8_t> masks;  // one value per card of the group
    bool tick;
};

class ColouringThreshold : public Colouring, public ::testing::WithParamInterface<ThresholdCase> {};

// The cards' values are added, not averaged. Three masks of 8 make 24/255, about 0.094, and bring
// the tick; 13, 13 and 0 make 26/255, about 0.102, and do not, although their average is only
// about 0.034.
TEST_P(ColouringThreshold, TickAppearsWhenTheGroupSumFallsBelowATenth) {
    const ThresholdCase& c = GetParam();
    LevelScene scene(tw, {.groups = {static_cast<int>(c.masks.size())}});
    StartColouring(scene);
    for (std::size_t i = 0; i < c.masks.size(); ++i)
        LevelScene::SetMask(*scene.Group(0).cards[i], c.masks[i]);
    // The frame comes after all the masks are set, so the controller never judges a half-filled
    // group.
    tw.Frames(1);
    EXPECT_EQ(scene.Tick().activeSelf(), c.tick);
    // Checking ends in the same frame in which the tick appears, so the two are always opposite
    // here.
    EXPECT_EQ(scene.paint->isChecking, !c.tick);
}

// Masks are measured in steps of 1/255: 25 reads 0.098, 26 reads 0.102.
INSTANTIATE_TEST_SUITE_P(Sums, ColouringThreshold,
                         ::testing::Values(ThresholdCase{{25}, true}, ThresholdCase{{26}, false},
                                           ThresholdCase{{8, 8, 8}, true}, ThresholdCase{{13, 13, 0}, false},
                                           ThresholdCase{{20, 0, 0}, true},
                                           ThresholdCase{{0, 0, 255}, false}));

TEST_F(Colouring, FlagLevelShowsTheFlagScreensTick) {
    LevelScene scene(tw, {.flagGame = true, .groups = {1}});
    StartColouring(scene);
    // Fully coloured, so the tick is due in the next frame; a flag level shows it on its own
    // screen.
    LevelScene::SetMask(*scene.Group(0).cards[0], 0);
    tw.Frames(1);
    EXPECT_TRUE(scene.flagScreen->tickBtn->activeSelf());
}

TEST_F(Colouring, FirstScratchRemovesEveryHintOfTheGroup) {
    LevelScene scene(tw, {.groups = {3}});
    StartColouring(scene);
    // Idle frames over untouched cards must not count as a start.
    tw.Frames(3);
    EXPECT_FALSE(log.Contains("Stated Coloring"));
    // One step below untouched, the smallest change a mask can show, and on one card only.
    LevelScene::SetMask(*scene.Group(0).cards[1], 254);
    tw.Frames(1);
    // One line for each of the three cards, although only the middle one was scratched: a start on
    // any card counts for the whole group.
    EXPECT_EQ(log.Count("Stated Coloring"), 3);
    for (const auto& card : scene.Group(0).cards)
        EXPECT_FALSE(HasHint(*card));
    tw.Frames(2);
    // The count stays at three, so the start is noticed once and not again in every frame.
    EXPECT_EQ(log.Count("Stated Coloring"), 3);
}

TEST_F(Colouring, PickingAColourClosesThePaletteTintsTheGroupAndSendsTheMarker) {
    LevelScene scene(tw, {.groups = {3, 1}});
    StartColouring(scene);
    EXPECT_FALSE(Static::isMarkerAllowed);
    // Goes through the button's click event, so the link from the button to the colour change is
    // covered as well.
    scene.buttons[1]->GetComponent<Button>()->onClick.Invoke();
    const Color chosen = scene.paint->colorHolders[0].colors[1];
    for (const ColorButton* button : scene.buttons)
        EXPECT_FALSE(Shown(button));
    EXPECT_TRUE(scene.ui->ColorResetbtn->activeSelf());
    EXPECT_EQ(scene.paint->color, chosen);
    EXPECT_TRUE(scene.paint->isChecking);
    // The marker may be used only after a colour has been picked; the same flag was false above.
    EXPECT_TRUE(Static::isMarkerAllowed);
    // The palette and the permission change within the click, while the tints on the nib and the
    // cards are looked at one frame later.
    tw.Frames(1);
    EXPECT_FALSE(scene.level->isApplyingColor);
    EXPECT_EQ(scene.MarkerOf(0).nibSprite->color(), chosen);
    for (const auto& card : scene.Group(0).cards) {
        EXPECT_EQ(card->SpriteCard->GetComponent<SpriteRenderer>()->color(), chosen);
    }
    // Time for the marker to travel to the first card of the group.
    tw.Seconds(0.55f);
    EXPECT_EQ(scene.MarkerOf(0).transform().position(), scene.Group(0).cards[0]->transform().position());
}

TEST_F(Colouring, RewardColourWithAdvertsStoppedOnlyShowsTheResetButton) {
    LevelScene scene(tw);
    StartColouring(scene);
    game::Preferences::SetAdsStop(1);
    scene.buttons[2]->ApplyChangedColor();
    EXPECT_TRUE(scene.ui->ColorResetbtn->activeSelf());
    EXPECT_TRUE(Shown(scene.buttons[2]));
    EXPECT_TRUE(scene.buttons[2]->IsReward);
    // Clear is the colour before any pick, so it shows that nothing was applied.
    EXPECT_EQ(scene.paint->color, Color::clear());
    EXPECT_FALSE(Static::isMarkerAllowed);
}

TEST_F(Colouring, GrantedRewardColourDropsItsLockAndBehavesLikeAnyOther) {
    LevelScene scene(tw);
    StartColouring(scene);
    ColorButton& reward = *scene.buttons[2];
    // Grants the colour directly, without an advert in between.
    reward.ColorRrewrd();
    EXPECT_FALSE(reward.IsReward);
    EXPECT_TRUE(Static::isMarkerAllowed);
    EXPECT_EQ(scene.paint->color, scene.paint->colorHolders[0].colors[2]);
    EXPECT_TRUE(scene.paint->isChecking);
    EXPECT_FALSE(Shown(&reward));
    // The reward flag drops within the call, but the lock object is gone only after a frame has
    // passed.
    tw.Frames(1);
    EXPECT_EQ(reward.transform().childCount(), 0);
}

TEST_F(Colouring, FlagLevelPickDoesNotOfferTheColourReset) {
    LevelScene scene(tw);
    StartColouring(scene);
    // Switched on only now, so the strokes and the preparation ran as in an ordinary level and the
    // pick alone sees a flag level.
    scene.level->isFlagGame = true;
    scene.buttons[0]->ApplyChangedColor();
    EXPECT_FALSE(scene.ui->ColorResetbtn->activeSelf());
    EXPECT_FALSE(Shown(scene.buttons[0]));
    EXPECT_TRUE(scene.paint->isChecking);
    EXPECT_EQ(scene.paint->color, scene.paint->colorHolders[0].colors[0]);
}

TEST_F(Colouring, PaidColourResetHidesTheRegionsAgainAndWaitsForNewColouring) {
    // Created before the AdsManager so that the adverts it stands for are in place when one is
    // asked for. It also counts how many were shown.
    uitest::InstantAdvertsScope paid;
    LevelScene scene(tw, {.groups = {1}});
    GameObject::Create("AdsManager").AddComponent<game::AdsManager>();
    GameObject::Create("AMAnalytics").AddComponent<game::AMAnalytics>();
    StartColouring(scene);
    scene.buttons[0]->ApplyChangedColor();
    tw.Seconds(0.6f);
    LevelScene::SetMask(*scene.Group(0).cards[0], 0);
    tw.Frames(1);
    ASSERT_TRUE(scene.Tick().activeSelf());

    // Opened right before the reset, so it records nothing from the steps that led here.
    game::AnalyticsCapture capture;
    scene.ui->ColorReset();
    EXPECT_EQ(paid.adverts->shows, 1);
    // The inner braces build a single JSON object with the key ColorReset, and the outer ones a
    // list with that object as its only entry.
    EXPECT_EQ(Placements(capture), (std::vector<nlohmann::ordered_json>{{{"ColorReset", ""}}}));
    tw.Frames(1);
    EXPECT_FALSE(scene.Tick().activeSelf());
    EXPECT_TRUE(scene.paint->isChecking);
    // The group is back where a colour has to be chosen: the palette is open, checking goes on,
    // and the marker is locked again until the next pick.
    EXPECT_TRUE(Shown(scene.buttons[0]));
    EXPECT_FALSE(Static::isMarkerAllowed);
    // Time for the marker to travel back off the picture.
    tw.Seconds(0.35f);
    EXPECT_EQ(scene.MarkerOf(0).transform().position(), kFarPos);
    // The regions are hidden again, so the group is far from done.
    EXPECT_FLOAT_EQ(scene.Group(0).cards[0]->Progress->GetProgress(), 1.0f);
    EXPECT_FALSE(scene.Tick().activeSelf());
}

TEST_F(Colouring, AColourPaidForWithAnAdvertReportsItsPlacement) {
    uitest::InstantAdvertsScope paid;
    LevelScene scene(tw);
    GameObject::Create("AdsManager").AddComponent<game::AdsManager>();
    GameObject::Create("AMAnalytics").AddComponent<game::AMAnalytics>();
    StartColouring(scene);
    game::AnalyticsCapture capture;
    ColorButton& reward = *scene.buttons[2];
    ASSERT_TRUE(reward.IsReward);
    reward.ApplyChangedColor();
    EXPECT_EQ(paid.adverts->shows, 1);
    // The advert pays out within the call, so the lock is lifted and the colour applied before any
    // frame has run.
    EXPECT_FALSE(reward.IsReward);
    EXPECT_EQ(scene.paint->color, scene.paint->colorHolders[0].colors[2]);
    EXPECT_EQ(Placements(capture), (std::vector<nlohmann::ordered_json>{{{"ColorButton", ""}}}));
}

TEST_F(Colouring, TickOnAGroupStartsTheNextGroupAfterTheMarkerLeaves) {
    LevelScene scene(tw, {.groups = {1, 3}});
    StartColouring(scene);
    scene.buttons[0]->ApplyChangedColor();
    LevelScene::SetMask(*scene.Group(0).cards[0], 0);
    tw.Frames(1);
    ASSERT_TRUE(scene.Tick().activeSelf());
    // Taken before the press, so that the preparation of the second group can be counted by
    // itself.
    const int prepared = log.Count("1122");

    scene.ui->TickBtnPressed();
    EXPECT_TRUE(log.Contains("Next Card"));
    EXPECT_FALSE(scene.Tick().activeSelf());
    EXPECT_FALSE(scene.ui->ColorResetbtn->activeSelf());
    // All of this changes within the press: the tick and the reset button go, the marker is locked
    // and checking stops. The group index waits for the marker to leave.
    EXPECT_FALSE(Static::isMarkerAllowed);
    EXPECT_FALSE(scene.paint->isChecking);
    EXPECT_EQ(scene.Group(0).cards[0]->Card->RenderTexture->FullSum(), 0u);
    // A quarter of a second after the press the old group is still current; after 0.32 seconds in
    // total the new one is. The change therefore falls between the two.
    tw.Seconds(0.25f);
    EXPECT_EQ(scene.paint->cardIndex, 0);

    tw.Seconds(0.07f);
    EXPECT_EQ(scene.paint->cardIndex, 1);
    EXPECT_EQ(scene.paint->currentCardHolder.cards, scene.Group(1).cards);
    // The marker's bounds have to move along with the group, or it would stay confined to the
    // finished region.
    EXPECT_EQ(scene.MarkerOf(0).dragBound->boundingCollider, scene.Group(1).boundingCollider);
    for (const auto& card : scene.Group(1).cards)
        EXPECT_TRUE(card->gameObject().activeSelf());
    EXPECT_EQ(log.Count("1122"), prepared + 2);
    // The second group goes through the same two one-second steps, with a tenth of a second to
    // spare.
    EXPECT_TRUE(scene.FramesUntil([&] { return scene.paint->isChecking; }, 2.1f));
}

TEST_F(Colouring, TickOnTheLastGroupCompletesTheLevelAfterAQuarterSecond) {
    LevelScene scene(tw, {.groups = {1}});
    StartColouring(scene);
    scene.buttons[0]->ApplyChangedColor();
    tw.Frames(1);
    // Raised by hand so that the press has something to clear.
    scene.level->isApplyingColor = true;
    scene.ui->TickBtnPressed();
    EXPECT_FALSE(scene.level->isApplyingColor);
    EXPECT_FALSE(scene.MarkerOf(0).dragBound->enabled());
    // There is no next group, so the index stays where it is instead of running past the end.
    EXPECT_EQ(scene.paint->cardIndex, 0);
    // At 0.2 seconds nothing has happened yet and at 0.3 the level is complete, which encloses the
    // quarter second.
    tw.Seconds(0.2f);
    EXPECT_FALSE(log.Contains("Level Completed!!"));
    tw.Seconds(0.1f);
    EXPECT_TRUE(log.Contains("Level Completed!!"));
    EXPECT_TRUE(scene.ui->completePanel->activeSelf());
    EXPECT_FALSE(scene.MarkerOf(0).gameObject().activeSelf());
    for (const ColorButton* button : scene.buttons)
        EXPECT_FALSE(Shown(button));
}

TEST_F(Colouring, DraggingTheMarkerOverTheRegionColoursItUntilTheTickShows) {
    LevelScene scene(tw, {.groups = {1}});
    StartColouring(scene);
    scene.buttons[0]->ApplyChangedColor();
    tw.Seconds(0.6f);
    ScratchCardManager& region = *scene.Group(0).cards[0];
    const Vector3 centre = region.transform().position();
    // Pressed at the centre of the region, where the marker has arrived during the wait.
    scene.Press(centre);
    tw.Frames(2);
    bool ticked = false;
    // Overlapping sweeps across the 1 x 1 region, as a player would colour it.
    for (int pass = 0; pass < 4 && !ticked; ++pass) {
        // Nine rows, an eighth of a unit apart, cover the region from 0.5 below its centre to 0.5
        // above it.
        for (int row = 0; row <= 8 && !ticked; ++row) {
            const float y = centre.y - 0.5f + 0.125f * static_cast<float>(row);
            for (int step = 0; step <= 8; ++step) {
                // Even rows run to the right and odd rows back, so each row begins on the side
                // where the last one ended. Row 0 ends at 1.0, and row 1 starts with (8 - 0) / 8 =
                // 1.0.
                const float across = 0.125f * static_cast<float>(row % 2 == 0 ? step : 8 - step);
                scene.MoveTo({centre.x - 0.5f + across, y, 0});
                // The marker follows the pointer over several frames, so it gets three for each
                // step.
                tw.Frames(3);
                // Checked at every step, including those on the edge of the region: the marker's
                // position must not leave the group's collider.
                EXPECT_TRUE(scene.Group(0).boundingCollider->OverlapPoint(
                    {scene.MarkerOf(0).transform().position().x,
                     scene.MarkerOf(0).transform().position().y}));
            }
            // Looked at only after a whole row, so a row once begun is finished even if the tick
            // comes in the middle of it.
            ticked = scene.Tick().activeSelf();
        }
    }
    scene.Release();
    tw.Frames(1);
    EXPECT_TRUE(ticked);
    EXPECT_LT(region.Progress->GetProgress(), 0.1f);
    EXPECT_FALSE(scene.paint->isChecking);
}

TEST_F(Colouring, PaletteInTheFlagSceneHasNoLockedColour) {
    // Registered with an empty builder: only the scene's name matters here, and the level is built
    // by hand after the load.
    tw.world.scenes().Register(0, "FlagGame", [] {});
    SceneManager::LoadScene("FlagGame");
    tw.world.LoadPendingScene();
    LevelScene scene(tw);
    tw.Frames(1);
    // The palette is filled directly, without strokes or colouring, because only the buttons are
    // of interest.
    scene.palette->SetNextActiveColors(scene.paint->colorHolders[0].colors);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(Shown(scene.buttons[k]));
        EXPECT_FALSE(scene.buttons[k]->IsReward);
        EXPECT_EQ(scene.buttons[k]->transform().childCount(), 0);
    }
}

TEST_F(Colouring, StillLockedColourKeepsOneLockAcrossPalettes) {
    LevelScene scene(tw);
    tw.Frames(1);
    scene.palette->SetNextActiveColors(scene.paint->colorHolders[0].colors);
    // A second palette while the colour is still locked must reuse the lock it has; adding one
    // each time would leave two children.
    scene.palette->SetNextActiveColors(scene.paint->colorHolders[1].colors);
    EXPECT_EQ(scene.buttons[2]->transform().childCount(), 1);
    scene.buttons[2]->ColorRrewrd();
    tw.Frames(1);
    EXPECT_EQ(scene.buttons[2]->transform().childCount(), 0);
    EXPECT_FALSE(scene.buttons[2]->IsReward);
}

TEST_F(Colouring, PaletteTakesTheDrawingOrderOfItsCanvas) {
    LevelScene scene(tw);
    tw.Frames(2);
    EXPECT_EQ(scene.palette->GetComponentInParent<Canvas>()->sortingOrder(), 100);
}

TEST_F(Colouring, PaletteWithTooFewButtonsShowsWhatFitsAndSaysSo) {
    // Two buttons for palettes of three colours.
    LevelScene scene(tw, {.paletteButtons = 2});
    tw.Frames(1);
    scene.palette->SetNextActiveColors(scene.paint->colorHolders[0].colors);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("2 buttons for 3 colours"), std::string::npos);
    EXPECT_EQ(scene.palette->activeButtons.size(), 2u);
    // The lock falls on the last button that could be filled, here the second, while a palette
    // with room for all three puts it on the third.
    EXPECT_TRUE(scene.buttons[1]->IsReward);
}

TEST_F(Colouring, GroupWithoutAPaletteShowsNone) {
    LevelScene scene(tw);
    // Emptied after the level is built, so even group 0 has no palette. StartColouring must still
    // get through, because the group is prepared without one.
    scene.paint->colorHolders.clear();
    StartColouring(scene);
    EXPECT_TRUE(log.Contains("Color Holders are less than card index"));
    for (const ColorButton* button : scene.buttons)
        EXPECT_FALSE(Shown(button));
}

TEST_F(Colouring, ResetOfferWithoutAdvertsLeavesTheGroupAsItIs) {
    // No AdsManager is created in this test, so the reset has no advert to offer.
    LevelScene scene(tw);
    StartColouring(scene);
    scene.buttons[0]->ApplyChangedColor();
    tw.Seconds(0.6f);
    const Vector3 before = scene.MarkerOf(0).transform().position();
    scene.ui->ColorReset();
    // Longer than the 0.35 seconds in which a paid reset sends the marker away, so a trip begun by
    // mistake would show.
    tw.Seconds(0.4f);
    EXPECT_TRUE(Static::isMarkerAllowed);
    EXPECT_EQ(scene.MarkerOf(0).transform().position(), before);
    EXPECT_TRUE(scene.paint->isChecking);
}

// The cast is unchecked, so the button must sit on a RectTransform. The result is the position
// relative to its anchor.
float PaletteX(const ColorButton& button) {
    return static_cast<const RectTransform&>(button.transform()).anchoredPosition().x;
}

TEST_F(Colouring, ShownSwatchesSitCentredAndTheChosenOneIsMarkedWhenTheSamePaletteReturns) {
    LevelScene scene(tw, {.paletteButtons = 5});
    tw.Frames(1);
    GameObject& mark = GameObject::Create<RectTransform>("Chosen", &scene.palette->transform());
    mark.SetActive(false);
    scene.palette->chosenMark = &mark;
    scene.palette->buttonSpacing = 190.0f;
    const std::vector<Color>& colours = scene.paint->colorHolders[0].colors;
    ASSERT_EQ(colours.size(), 3u);
    scene.palette->SetNextActiveColors(colours);
    // Only shown buttons count for the centring, not all five. With three of them and a spacing of
    // 190 the places are -190, 0 and 190.
    EXPECT_FLOAT_EQ(PaletteX(*scene.buttons[0]), -190.0f);
    EXPECT_FLOAT_EQ(PaletteX(*scene.buttons[1]), 0.0f);
    EXPECT_FLOAT_EQ(PaletteX(*scene.buttons[2]), 190.0f);
    EXPECT_FALSE(mark.activeSelf()) << "nothing chosen yet";

    scene.buttons[1]->ApplyChangedColor();
    EXPECT_FALSE(Shown(scene.buttons[1])) << "picking closes the palette, as the colouring rules say";
    EXPECT_FALSE(mark.activeSelf());
    scene.palette->SetNextActiveColors(colours);  // a paid colour reset shows the group's palette again
    EXPECT_TRUE(mark.activeSelf());
    // The mark takes the place of the chosen button, the middle one.
    EXPECT_FLOAT_EQ(static_cast<RectTransform&>(mark.transform()).anchoredPosition().x, 0.0f);

    // A new colour goes in front and the last one drops out, so the palette still has three
    // entries and still contains the chosen colour, now in third place. The mark must go by the
    // palette as a whole and not by a matching colour.
    std::vector<Color> next = colours;
    next.insert(next.begin(), Color{0.9f, 0.1f, 0.1f, 1.0f});
    next.pop_back();
    scene.palette->SetNextActiveColors(next);
    EXPECT_FALSE(mark.activeSelf()) << "another group's palette has no choice yet, whatever it shares";
}

}  // namespace
