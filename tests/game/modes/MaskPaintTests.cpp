/*
 * Tests the colouring half of a mask level from the bottom up: the stamp painter alone, the growth
 * of one stamp, then whole groups coloured in a loaded level. Painter moves a bare pointer by hand
 * and steps one fixed update at a time, so stamp counts and positions can be worked out exactly.
 * ColouringScene instead finishes the strokes, picks a colour and drags the real marker, following
 * the path from laid stamps to the tick, the next group and the complete panel. Input and
 * Static::isMarkerAllowed are shared between tests, so Painter sets both to a known state.
 */
#include <gtest/gtest.h>

#include "MaskFixture.h"
#include "game/ui/ScreenFixture.h"

using namespace game;
using engine::GameObject;
using engine::Input;
using engine::PointerAction;
using engine::Vector2;
using engine::Vector3;
using masktest::MaskScene;

namespace {

// A stamp painter on its own, with a pointer moved by hand and a pool of stamps.
struct Painter {
    explicit Painter(int poolSize) {
        Input::Reset();
        Static::isMarkerAllowed = true;
        GameObject& object = GameObject::Create("Painter");
        paint = &object.AddComponent<MaskPaint>();
        pointer = &GameObject::Create("Pointer").transform();
        paint->pointer = pointer;
        for (int i = 0; i < poolSize; ++i) {
            GameObject& stamp = GameObject::Create("Stamp " + std::to_string(i));
            auto& grow = stamp.AddComponent<MaskSprite>();
            grow.mask = &stamp.transform();
            // Stamps start inactive, and being active is how a laid one is recognised below.
            stamp.SetActive(false);
            paint->maskPool.push_back(&stamp);
        }
    }
    ~Painter() { Input::Reset(); }

    // One frame of exactly one fixed step with the pointer at `at`.
    void Step(Vector2 at) {
        // The pointer has to be in place before the frame, since the fixed step reads its
        // position.
        pointer->SetPosition(Vector3(at));
        tw.Frames(1, 0.02f);
    }
    // The screen position is arbitrary: stamps follow the pointer transform, and the press only
    // tells the painter that the pointer is down.
    void Press() { Input::QueuePointer({PointerAction::Press, {10.0f, 10.0f}}); }
    void Release() { Input::QueuePointer({PointerAction::Release, {10.0f, 10.0f}}); }

    // Collects positions in pool order, which is also the order of laying.
    std::vector<Vector2> Laid() const {
        std::vector<Vector2> laid;
        for (const auto& stamp : paint->maskPool) {
            if (stamp->activeSelf())
                laid.push_back(Vector2(stamp->transform().position()));
        }
        return laid;
    }

    // Declared first so that it exists before the constructor body creates objects and is
    // destroyed after the two references.
    testsupport::TestWorld tw;
    engine::Ref<MaskPaint> paint;
    engine::Ref<engine::Transform> pointer;
};

// At the 0.2 spacing a travel of 1 gives 1 / 0.2 = 5 stamps, at 0.2, 0.4, 0.6, 0.8 and 1.0. None
// lies on the starting point, where the previous laying ended.
TEST(MaskPaintTest, ATravelOfOneLaysFiveEvenlySpacedStampsEndingAtThePointer) {
    Painter painter(10);
    painter.paint->lastPos = {0.0f, 0.0f};
    painter.Press();
    painter.Step({0.0f, 1.0f});
    const std::vector<Vector2> laid = painter.Laid();
    ASSERT_EQ(laid.size(), 5u);
    for (std::size_t i = 0; i < laid.size(); ++i) {
        EXPECT_NEAR(laid[i].y, 0.2f * static_cast<float>(i + 1), 1e-5f) << i;
        EXPECT_FLOAT_EQ(laid[i].x, 0.0f);
    }
    EXPECT_EQ(painter.paint->maskCounter, 5);
    EXPECT_EQ(painter.paint->countToSpawn, 1);
}

TEST(MaskPaintTest, ShortMovesLayNothingAndTheDistanceKeepsGrowingFromTheLastLaying) {
    Painter painter(20);
    painter.paint->lastPos = {0.0f, 0.0f};
    painter.Press();
    // Distance is measured from the last laying. If lastPos followed these short steps, each would
    // count as 0.4 and a slow drag would leave no stamps at all.
    painter.Step({0.4f, 0.0f});
    painter.Step({0.8f, 0.0f});
    EXPECT_TRUE(painter.Laid().empty());
    EXPECT_EQ(painter.paint->lastPos, Vector2(0.0f, 0.0f))
        << "a step that lays nothing keeps the laying position";
    painter.Step({1.2f, 0.0f});
    const std::vector<Vector2> laid = painter.Laid();
    ASSERT_EQ(laid.size(), 6u) << "1.2 travelled since the last laying, at 0.2 spacing";
    EXPECT_NEAR(laid.back().x, 1.2f, 1e-5f);
    EXPECT_EQ(painter.paint->lastPos, Vector2(1.2f, 0.0f));
}

// Following the raised pointer keeps the next press from drawing a line across the gap from where
// the last stroke ended.
TEST(MaskPaintTest, WhileThePointerIsUpTheLastPositionFollowsWithoutStamps) {
    Painter painter(10);
    painter.Step({3.0f, 0.0f});
    painter.Step({5.0f, 0.0f});
    EXPECT_TRUE(painter.Laid().empty());
    EXPECT_EQ(painter.paint->lastPos, Vector2(5.0f, 0.0f));
}

TEST(MaskPaintTest, SegmentCountsRoundHalvesToEven) {
    struct Case {
        float distance;
        int stamps;
    };
    // Divided by 0.25, the distances give 2.5, 3.5, 4 and 0.4. The halves go to the even
    // neighbours 2 and 4, and 0.4 rounds to 0 but still lays one stamp.
    for (Case c : {Case{0.625f, 2}, Case{0.875f, 4}, Case{1.0f, 4}, Case{0.1f, 1}}) {
        Painter painter(10);
        // A quarter is exact in binary, as are 0.625 and 0.875, so the quotients are true halves
        // and the test really reaches the rounding rule.
        painter.paint->lineDiviser = 0.25f;
        // Lowered so that the shortest move, 0.1, is far enough to lay something.
        painter.paint->maskDistance = 0.05f;
        painter.paint->lastPos = {0.0f, 0.0f};
        painter.Press();
        painter.Step({c.distance, 0.0f});
        EXPECT_EQ(painter.paint->maskCounter, c.stamps) << c.distance;
    }
}

TEST(MaskPaintTest, AnExhaustedPoolLaysNoMore) {
    Painter painter(3);
    painter.paint->lastPos = {0.0f, 0.0f};
    painter.Press();
    // This travel asks for five stamps but the pool holds three, and the counter must stop at the
    // pool size.
    painter.Step({1.0f, 0.0f});
    EXPECT_EQ(painter.paint->maskCounter, 3) << "fewer stamps when the pool runs out";
    painter.Step({2.5f, 0.0f});
    EXPECT_EQ(painter.paint->maskCounter, 3);
    EXPECT_EQ(painter.Laid().size(), 3u);
    // A reset hides the stamps and puts the counter back to 0, making the pool usable from its
    // first entry again.
    painter.paint->ResetPool();
    EXPECT_EQ(painter.paint->maskCounter, 0);
    EXPECT_TRUE(painter.Laid().empty());
}

// In this mode the travelled distance does not set the count: steps of 1.0 and 1.5 lay one stamp
// each, at the pointer itself, and the marker switch is not consulted.
TEST(MaskPaintTest, NewMaskLaysOneStampPerStepInPoolOrderEvenWhileTheMarkerIsHeldBack) {
    Painter painter(4);
    painter.paint->useNewMask = true;
    Static::isMarkerAllowed = false;
    painter.paint->lastPos = {0.0f, 0.0f};
    painter.Press();
    painter.Step({1.0f, 0.0f});
    painter.Step({2.5f, 0.0f});
    EXPECT_EQ(painter.paint->maskCounter, 2);
    EXPECT_TRUE(painter.paint->maskPool[0]->activeSelf());
    EXPECT_TRUE(painter.paint->maskPool[1]->activeSelf());
    EXPECT_NEAR(painter.paint->maskPool[1]->transform().position().x, 2.5f, 1e-5f);
    EXPECT_FALSE(painter.paint->maskPool[2]->activeSelf());
    // The switch is static and outlives this test, so it is put back.
    Static::isMarkerAllowed = true;
}

// Each blocker is tried alone: first the switch is off with a pointer set, then the switch is on
// with no pointer.
TEST(MaskPaintTest, WithoutPointerOrWhileTheMarkerIsHeldBackNothingIsLaid) {
    Painter painter(4);
    painter.paint->lastPos = {0.0f, 0.0f};
    painter.Press();
    Static::isMarkerAllowed = false;
    painter.Step({1.0f, 0.0f});
    Static::isMarkerAllowed = true;
    painter.paint->pointer = nullptr;
    painter.Step({2.0f, 0.0f});
    EXPECT_EQ(painter.paint->maskCounter, 0);
}

TEST(MaskSpriteTest, AStampGrowsToItsFinalSizeAndAgainAfterAReset) {
    testsupport::TestWorld tw;
    GameObject& stamp = GameObject::Create("Stamp");
    auto& grow = stamp.AddComponent<MaskSprite>();
    grow.mask = &stamp.transform();
    grow.start = 0.25f;
    grow.final = 1.5f;
    grow.speed = 10.0f;
    // One frame must leave the scale strictly between start and final, which shows that it grows
    // gradually instead of jumping.
    tw.Frames(1);
    const float afterOne = stamp.transform().localScale().x;
    EXPECT_GT(afterOne, 0.25f);
    EXPECT_LT(afterOne, 1.5f);
    EXPECT_EQ(grow.finalScale, Vector3::one() * 1.5f);
    tw.Seconds(5.0f);
    // Growth ends by itself once the final size is reached. ResetValues has to clear this flag as
    // well as the scale, or a stamp taken from the pool again would stay small.
    EXPECT_TRUE(grow.stopUpdate);
    EXPECT_NEAR(stamp.transform().localScale().y, 1.5f, 1e-4f);
    grow.ResetValues();
    EXPECT_FALSE(grow.stopUpdate);
    EXPECT_EQ(stamp.transform().localScale(), Vector3::one() * 0.25f);
    tw.Frames(1);
    EXPECT_GT(stamp.transform().localScale().x, 0.25f) << "a reused stamp grows again";
}

// A mask level whose strokes are already drawn, waiting for the first colour.
struct ColouringScene : MaskScene {
    // The waits follow the level's own course: the first marker arrives, each stroke hands over to
    // the next marker, then the first group finishes its highlight. Shorter waits would pick a
    // colour before the palette is offered.
    explicit ColouringScene(masktest::LevelLayout layout = {}) : MaskScene(layout) {
        Load();
        tw.Seconds(1.3f);
        for (const auto& stroke : level().strokes) {
            // Reports the stroke as finished directly, so these tests do not depend on drawing.
            stroke->OnComplete(1.0);
            tw.Seconds(0.65f);
        }
        tw.Seconds(1.1f);  // the group's highlight second
    }

    void PickColour(int button) {
        // Applies the colour the way its button does, then waits for the marker to come to the
        // group.
        level().colorManager->colorButtons[static_cast<std::size_t>(button)]->ApplyChangedColor();
        tw.Seconds(0.55f);
    }

    // The first marker is the one that returns for colouring, however many strokes there were.
    Vector3 Marker() const { return level().markers[0]->transform().position(); }

    // Drags from the marker along the group, one frame at a time, calling check after each frame.
    template <typename Check>
    void Drag(Vector3 to, int frames, Check check) {
        const Vector3 from = Marker();
        Input::QueuePointer(At(PointerAction::Press, from));
        for (int f = 1; f <= frames && !stopDrag; ++f) {
            // Moves in equal parts, so frame 30 of 60 is half way and the last frame lands on the
            // target.
            Input::QueuePointer(
                At(PointerAction::Move, from + (to - from) * (static_cast<float>(f) / frames)));
            tw.Frames(1);
            check();
        }
        // Sent after an early stop too, so that no press is left held for the next drag.
        Input::QueuePointer(At(PointerAction::Release, to));
        tw.Frames(1);
        stopDrag = false;
    }

    // Set by a check to end the drag early, and cleared by Drag when it finishes so the next one
    // runs in full.
    bool stopDrag = false;
};

TEST(MaskPaintManagerTest, GroupStartsHighlightedThenShowsItsLayersAndPalette) {
    ColouringScene scene;
    MaskPaintManager& paint = scene.paint();
    ASSERT_TRUE(paint.currentCardHolder);
    MaskPaintItem& item = *paint.cardHolders[0].items[0];
    EXPECT_TRUE(item.front->gameObject().activeSelf());
    EXPECT_TRUE(item.back->gameObject().activeSelf());
    EXPECT_FALSE(item.final->gameObject().activeSelf());
    EXPECT_EQ(item.front->sprite(), item.sprite);
    EXPECT_EQ(paint.drawArea.size(), 1u);
    EXPECT_EQ(item.transform().childCount(), 4) << "three layers and the blinking hint";
    const auto& buttons = scene.level().colorManager->colorButtons;
    // The palette has three colours, so buttons 0 to 2 are shown and the fourth stays hidden.
    EXPECT_TRUE(buttons[2]->gameObject().activeSelf());
    EXPECT_FALSE(buttons[3]->gameObject().activeSelf());
    EXPECT_FALSE(Static::isMarkerAllowed);
}

TEST(MaskPaintManagerTest, StampsLaidAlongADragShowTheTickExactlyAtTheCheckCount) {
    ColouringScene scene;
    MaskPaintManager& paint = scene.paint();
    scene.PickColour(1);
    EXPECT_TRUE(Static::isMarkerAllowed);
    EXPECT_TRUE(paint.isChecking);
    MaskPaintItem& item = *paint.cardHolders[0].items[0];
    // Choosing a colour tints the back layer, here green from button 1, and the stamps then
    // uncover it.
    EXPECT_EQ(item.back->color(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(paint.maskPaint->pointer.get(), scene.level().markers[0]->pivot.get());

    const int checkCount = paint.cardHolders[0].checkCount;
    bool sawBelow = false;
    bool sawTick = false;
    scene.Drag(scene.Marker() + Vector3(0.0f, 0.45f, 0.0f), 60, [&] {
        const int laid = paint.maskPaint->maskCounter;
        const bool tick = scene.ui->tickBtn->activeSelf();
        // Compared after every frame in both directions, so a tick that comes early fails as
        // surely as one that comes late.
        EXPECT_EQ(tick, laid >= checkCount) << laid;
        if (laid > 0 && laid < checkCount)
            sawBelow = true;
        if (tick) {
            sawTick = true;
            scene.stopDrag = true;
        }
    });
    // Without a frame below the count, the comparison would never have seen the tick correctly
    // absent.
    EXPECT_TRUE(sawBelow);
    EXPECT_TRUE(sawTick);
    EXPECT_FALSE(paint.isChecking);
    EXPECT_EQ(item.transform().childCount(), 3) << "the first stamp removed the hint";
}

TEST(MaskPaintManagerTest, TheTickMovesOnOneGroupAndTheLastOneEndsTheLevel) {
    ColouringScene scene;
    MaskPaintManager& paint = scene.paint();
    scene.PickColour(0);
    scene.Drag(scene.Marker() + Vector3(0.0f, 0.45f, 0.0f), 60, [] {});
    ASSERT_TRUE(scene.ui->tickBtn->activeSelf());
    // Switched on by hand so that its disappearance after the tick is a real change.
    scene.ui->ColorResetbtn->SetActive(true);
    const Vector3 cameraBefore = scene.camera->transform().position();

    scene.ui->TickBtnPressed();
    MaskPaintItem& done = *paint.cardHolders[0].items[0];
    EXPECT_FALSE(scene.ui->tickBtn->activeSelf());
    EXPECT_FALSE(scene.ui->ColorResetbtn->activeSelf());
    EXPECT_TRUE(done.final->gameObject().activeSelf());
    EXPECT_FALSE(done.back->gameObject().activeSelf());
    // Confirming a group empties the stamp pool and detaches the pointer, so the next group starts
    // with no stamps and nothing is laid until a colour is picked.
    EXPECT_EQ(paint.maskPaint->maskCounter, 0);
    EXPECT_FALSE(paint.maskPaint->pointer);
    EXPECT_FALSE(Static::isMarkerAllowed);
    scene.tw.Seconds(0.35f);
    EXPECT_EQ(paint.currentIndex, 1);
    EXPECT_NEAR(scene.camera->transform().position().x, cameraBefore.x + 1.0f, 1e-3f)
        << "one unit toward the group";
    EXPECT_TRUE(paint.cardHolders[1].items[1]->back->gameObject().activeSelf());
    // The drag bound must move along with the group, or the marker would stay confined to the one
    // just finished.
    EXPECT_EQ(scene.level().markers[0]->dragBound->boundingCollider.get(),
              paint.cardHolders[1].boundingCollider.get());

    scene.tw.Seconds(1.1f);
    scene.PickColour(2);
    scene.Drag(scene.Marker() + Vector3(0.9f, 0.3f, 0.0f), 80, [] {});
    ASSERT_TRUE(scene.ui->tickBtn->activeSelf());
    scene.ui->TickBtnPressed();
    EXPECT_FALSE(scene.level().markers[0]->dragBound->enabled());
    // The panel is still closed after 0.2 seconds and open after 0.3, the time the marker takes to
    // leave.
    scene.tw.Seconds(0.2f);
    EXPECT_FALSE(scene.ui->completePanel->activeSelf()) << "the marker leaves first";
    scene.tw.Seconds(0.1f);
    EXPECT_TRUE(scene.ui->completePanel->activeSelf());
    EXPECT_EQ(paint.currentIndex, 0);
    EXPECT_FALSE(scene.level().markers[0]->gameObject().activeSelf());
    for (const auto& button : scene.level().colorManager->colorButtons)
        EXPECT_FALSE(button->gameObject().activeSelf());
}

TEST(MaskPaintManagerTest, AGroupWithoutPaletteLeavesThePaletteAndSaysSo) {
    masktest::LevelLayout layout;
    // One palette for more than one group, so the second group has nothing to offer.
    layout.colourHolders = 1;
    ColouringScene scene(layout);
    scene.PickColour(0);
    scene.Drag(scene.Marker() + Vector3(0.0f, 0.45f, 0.0f), 60, [] {});
    scene.ui->TickBtnPressed();
    // Starts after the first group is confirmed, so the message counted comes from the change to
    // the second.
    engine::LogCapture log;
    scene.tw.Seconds(1.5f);
    EXPECT_EQ(log.Count("Color Holders are less than card index"), 1);
    for (const auto& button : scene.level().colorManager->colorButtons)
        EXPECT_FALSE(button->gameObject().activeSelf());
}

TEST(MaskPaintManagerTest, AColourResetForARewardClearsTheGroupAndOffersItsColoursAgain) {
    // Held outside the inner block so that the scene is destroyed before the advert set-up is
    // taken down.
    uitest::InstantAdvertsScope paid;
    {
        ColouringScene scene;
        // The reset is paid for with an advert, so an AdsManager must exist, and the two frames
        // let it start.
        GameObject::Create("AdsManager").AddComponent<AdsManager>();
        scene.tw.Frames(2);
        MaskPaintManager& paint = scene.paint();
        scene.PickColour(0);
        scene.Drag(scene.Marker() + Vector3(0.0f, 0.45f, 0.0f), 60, [] {});
        ASSERT_TRUE(scene.ui->tickBtn->activeSelf());

        // The instant advert grants its reward within this call, so the cleared stamps and the
        // palette can be checked without waiting. Only the marker needs time, to travel back to
        // its far position.
        scene.ui->ColorReset();
        EXPECT_EQ(paid.adverts->shows, 1);
        EXPECT_FALSE(scene.ui->tickBtn->activeSelf());
        EXPECT_EQ(paint.maskPaint->maskCounter, 0);
        EXPECT_TRUE(paint.isChecking);
        EXPECT_FALSE(Static::isMarkerAllowed);
        EXPECT_TRUE(scene.level().colorManager->colorButtons[0]->gameObject().activeSelf());
        scene.tw.Seconds(0.35f);
        EXPECT_NEAR(scene.Marker().y, scene.level().farPos.y, 1e-3f);
    }
}

}  // namespace
