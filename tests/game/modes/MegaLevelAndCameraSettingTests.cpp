/*
 * Plays colouring pictures made of parts through the manager that runs them, and checks the easing
 * of the camera. MegaScene builds the world, lets the manager create the picture and then gives
 * the tests its level, whose parts are prepared, coloured and ticked off one after the other.
 * Progress persists as a draw index, the last finished part counted from zero, so a test stores it
 * before it constructs a MegaScene. Mask values run backwards here: a part starts full at 1 and
 * counts as coloured as its value falls towards 0.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "game/core/Preferences.h"
#include "game/level/LevelScene.h"
#include "game/modes/CameraSetting.h"
#include "game/modes/MegaDrag.h"
#include "game/modes/MegaLevel.h"
#include "game/modes/MegaManager.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
using namespace game;
using leveltest::LevelScene;
using leveltest::MakeCard;

// Indices count from zero, so this is the picture that the log lines call 2.
constexpr int kPicture = 1;

// The builders are empty, as leaving a picture is judged by the name of the active scene and not
// by its contents.
void RegisterLevelScenes(testsupport::TestWorld& tw) {
    tw.world.scenes().Register(1, "GameMask", [] {});
    tw.world.scenes().Register(2, "Game", [] {});
}

bool OnLevelScreen() {
    return SceneManager::GetActiveScene().name == Static::SceneForCurrentLevel();
}

// "MegaGame" with a picture of parts side by side (one card each, the third with two), a camera with
// its easing, and a screen whose tick, panels and completion effects are plain objects.
class MegaScene {
  public:
    // Order matters here. The picture index and the scenes to return to are in place before the
    // manager exists, panels and templates are wired before EndBuild, and two frames pass before
    // MegaLevel::instance is read, because the manager has created the picture by then.
    explicit MegaScene(testsupport::TestWorld& tw, int parts = 4) : tw(tw) {
        Input::Reset();
        Static::megaLevelIndex = kPicture;
        RegisterLevelScenes(tw);
        tw.world.BeginBuild();
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Camera>();
        cameraObject.AddComponent<CameraSetting>();
        GameObject::Create("AdCaller").AddComponent<AdCaller>();
        GameObject& screen = GameObject::Create("MegaManager");
        manager = &screen.AddComponent<MegaManager>();
        manager->tickBtn = &Inactive("Tick");
        manager->completePanel = &Inactive("Complete");
        manager->uiPanel = &GameObject::Create("UI");
        manager->particles = &Inactive("Particles");
        manager->flasheffect = &Inactive("Flash");
        for (int i = 0; i <= kPicture; ++i)
            manager->megaLevels.push_back(PictureTemplate(parts));
        tw.world.EndBuild();
        tw.Frames(2);
        level = MegaLevel::instance.get();
    }

    CardHolderMega& Part(int i) const { return level->cardHolders[static_cast<std::size_t>(i)]; }
    bool TickShown() const { return manager->tickBtn->activeSelf(); }
    // Lets the current part's preparation (0.15 s + 0.2 s + 0.5 s travel) run out.
    void Prepare() { tw.Seconds(1.0f); }
    // Writes the masks directly instead of scratching, which gives a part an exact value. Every
    // card of the part gets the same one.
    void SetPart(int i, std::uint8_t mask) {
        for (auto& card : Part(i).cards)
            LevelScene::SetMask(*card, mask);
    }
    static Color TintOf(const ScratchCardManager& card) {
        return card.SpriteCard->GetComponent<SpriteRenderer>()->color();
    }
    // Red grows with the part, from 0.1 for part 0 to 0.4 for part 3, so a tint tells which part's
    // colour a card took.
    static Color ColourOf(int part) { return {0.1f * static_cast<float>(part + 1), 0.5f, 0.9f, 1.0f}; }

    testsupport::TestWorld& tw;
    Camera* camera = nullptr;
    MegaManager* manager = nullptr;
    MegaLevel* level = nullptr;
    GameObject* finished = nullptr;

  private:
    static GameObject& Inactive(const std::string& name) {
        GameObject& object = GameObject::Create(name);
        object.SetActive(false);
        return object;
    }

    Template PictureTemplate(int parts) {
        // The builder captures this and writes finished whenever it runs. The scene object
        // therefore has to stay in place as long as the templates are used, and finished belongs
        // to the picture built last.
        return Template("Picture", [this, parts](Transform* parent) -> GameObject& {
            GameObject& root = GameObject::Create("Mega Picture", parent);
            auto& mega = root.AddComponent<MegaLevel>();
            GameObject& pointer = GameObject::Create("Marker", &root.transform());
            pointer.AddComponent<MegaDrag>();
            mega.pointer = &pointer.transform();
            for (int p = 0; p < parts; ++p) {
                CardHolderMega holder;
                // Part 2 has two cards, 1.5 units apart, so that a sum over a part's cards can be
                // told from an average.
                const int cards = p == 2 ? 2 : 1;
                for (int c = 0; c < cards; ++c) {
                    auto& card =
                        MakeCard("Part " + std::to_string(p) + "/" + std::to_string(c), &root.transform(),
                                 {-3.0f + 2.0f * p, 1.5f * c, 0.0f}, {1.0f, 1.0f}, &pointer);
                    card.gameObject().SetActive(false);
                    holder.cards.emplace_back(&card);
                }
                GameObject& hint = GameObject::Create("Hint " + std::to_string(p), &root.transform());
                hint.AddComponent<SpriteRenderer>();
                hint.SetActive(false);
                holder.indicators.emplace_back(&hint);
                mega.cardHolders.push_back(holder);
                mega.colors.push_back(ColourOf(p));
                // The framing of a part is a camera size and a position: part 2 gives size 4 at x
                // = 1, level with its lower card.
                mega.camSettings.push_back({2.0f + p, {-3.0f + 2.0f * p, 0.0f, -10.0f}});
            }
            finished = &GameObject::Create("Finished", &root.transform());
            finished->SetActive(false);
            mega.afterColorObjects.emplace_back(finished);
            return root;
        });
    }
};

TEST(MegaLevelTest, ResumesAfterTheSavedPartWithTheFinishedPartsShownColoured) {
    struct Case {
        int saved;
        int expectedIndex;
    };
    // -7 stands for a damaged store.
    for (const Case& c : {Case{-1, 0}, Case{2, 3}, Case{-7, 0}}) {
        testsupport::TestWorld tw;
        // For -1 nothing is written, so this case runs without a saved index, as on a first visit.
        if (c.saved != -1)
            Preferences::SetMegaLevelDrawIndex(kPicture, c.saved);
        MegaScene scene(tw, 5);
        scene.Prepare();
        EXPECT_EQ(scene.level->index, c.expectedIndex);
        EXPECT_TRUE(scene.level->isChecking);
        // Saved 2 means that parts 0 to 2 are done, so the picture resumes at 3 and keeps 4
        // hidden. Cards of done parts no longer take input.
        for (int p = 0; p < c.expectedIndex; ++p) {
            for (const auto& card : scene.Part(p).cards) {
                EXPECT_TRUE(card->gameObject().activeSelf()) << p;
                EXPECT_FALSE(card->Card->InputEnabled) << p;
                EXPECT_EQ(card->Card->Mode(), ScratchCard::ScratchMode::Erase) << p;
                EXPECT_EQ(MegaScene::TintOf(*card), MegaScene::ColourOf(p)) << p;
            }
        }
        for (int p = c.expectedIndex + 1; p < 5; ++p)
            EXPECT_FALSE(scene.Part(p).cards[0]->gameObject().activeSelf()) << p;
        // The current part is filled (its colour hidden), tinted, hinted and framed.
        const auto& current = scene.Part(c.expectedIndex);
        EXPECT_FLOAT_EQ(current.cards[0]->Progress->GetProgress(), 1.0f);
        EXPECT_EQ(MegaScene::TintOf(*current.cards[0]), MegaScene::ColourOf(c.expectedIndex));
        EXPECT_TRUE(current.indicators[0]->activeSelf());
        // The marker is confined to the part in hand and begins on that part's first card.
        EXPECT_EQ(scene.level->megaDrag->boundingCollider.get(), current.boundingCollider.get());
        EXPECT_EQ(scene.level->pointer->position(), current.cards[0]->transform().position());
    }
}

TEST(MegaLevelTest, ThePenultimateSaveResumesWithTheLastPartAndAFinishedPictureOpensDone) {
    {
        testsupport::TestWorld tw;
        Preferences::SetMegaLevelDrawIndex(kPicture, 2);
        MegaScene scene(tw, 4);
        scene.Prepare();
        EXPECT_EQ(scene.level->index, 3);
        EXPECT_TRUE(scene.level->isChecking);
    }
    // The last part saved, or a stored index at the top of the range, which stays there.
    for (int saved : {3, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(saved);
        testsupport::TestWorld tw;
        // Adding one to the largest int would overflow, so this value also covers how the saved
        // index is held against the number of parts.
        Preferences::SetMegaLevelDrawIndex(kPicture, saved);
        MegaScene scene(tw, 4);
        scene.Prepare();
        EXPECT_FALSE(scene.level->isChecking);
        EXPECT_TRUE(scene.finished->activeSelf());
        // A finished picture opens in its final look without the completion panel, which belongs
        // to the tick that finishes the last part.
        EXPECT_FALSE(scene.manager->completePanel->activeSelf());
        EXPECT_FALSE(scene.level->pointer->gameObject().activeSelf());
    }
}

TEST(MegaLevelTest, TheTickComesAsTheSummedValueDropsBelowTheThresholdButNeverAtExactlyZero) {
    struct Case {
        int part;
        std::vector<std::uint8_t> masks;  // successive mask values of every card of the part
        bool tick;
    };
    // 255 is fully uncoloured; 40/255 is 0.157 per card.
    const Case cases[] = {
        {0, {200, 60, 40}, true},  // on the way down, at 0.157
        {0, {200, 60}, false},     // 0.235 is not yet below 0.2
        {0, {255, 0}, false},      // straight from 1 to exactly 0
        {2, {40}, false},          // two cards: 0.314 summed, not averaged
        {2, {20}, true},           // two cards: 0.157 summed
    };
    for (const Case& c : cases) {
        testsupport::TestWorld tw;
        // Part 2 becomes the current one by storing 1 as the last finished part. Part 0 needs
        // nothing stored.
        if (c.part > 0)
            Preferences::SetMegaLevelDrawIndex(kPicture, c.part - 1);
        MegaScene scene(tw);
        scene.Prepare();
        ASSERT_EQ(scene.level->index, c.part);
        // A frame after each value lets the level see it separately. Going from 200 through 60 to
        // 40 it reads 0.784, 0.235 and 0.157, and the last of these brings the tick.
        for (std::uint8_t mask : c.masks) {
            scene.SetPart(c.part, mask);
            tw.Frames(1);
        }
        EXPECT_EQ(scene.TickShown(), c.tick) << "part " << c.part << " last mask " << int(c.masks.back());
        EXPECT_EQ(scene.level->isChecking, !c.tick);
    }
}

TEST(MegaLevelTest, EachTickSavesThePartLogsItAndTheLastOneCompletesThePicture) {
    testsupport::TestWorld tw;
    LogCapture log;
    MegaScene scene(tw, 3);
    // Each round first waits for the part's preparation, since preparing a part fills its cards
    // and would undo a mask set earlier.
    for (int part = 0; part < 3; ++part) {
        scene.Prepare();
        // 20/255 is 0.078 for a single card and 0.157 for the two cards of part 2, below 0.2 both
        // times.
        scene.SetPart(part, 20);
        tw.Frames(1);
        ASSERT_TRUE(scene.TickShown()) << part;
        scene.manager->TickPressed();
        tw.Frames(1);
        EXPECT_FALSE(scene.TickShown());
        EXPECT_EQ(Preferences::GetMegaLevelDrawIndex(kPicture), part);
        // The finished part shows fully coloured: its mask is clear.
        scene.Part(part).cards[0]->Progress->UpdateProgress();
        EXPECT_FLOAT_EQ(scene.Part(part).cards[0]->Progress->GetProgress(), 0.0f);
        EXPECT_FALSE(scene.Part(part).indicators[0]->activeSelf());
    }
    // Picture and parts are counted from one in the log: index 1 is picture 2, and exactly one
    // line is due per part.
    for (const char* line : {"Mega picture 2: part 1 of 3 finished", "Mega picture 2: part 2 of 3 finished",
                             "Mega picture 2: part 3 of 3 finished"})
        EXPECT_EQ(log.Count(line), 1) << line;
    EXPECT_TRUE(scene.manager->completePanel->activeSelf());
    EXPECT_FALSE(scene.manager->uiPanel->activeSelf());
    EXPECT_TRUE(scene.manager->particles->activeSelf());
    EXPECT_TRUE(scene.finished->activeSelf());
    EXPECT_FALSE(scene.level->pointer->gameObject().activeSelf());

    // Next marks the completion under the picture's draw index and returns to the level screen.
    scene.manager->NextLevel();
    tw.Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("IsCompletet2"), 1);
    EXPECT_TRUE(OnLevelScreen());
}

TEST(MegaLevelTest, TheBoosterColoursEverythingButSavesNothingAndCompletesNothing) {
    testsupport::TestWorld tw;
    Preferences::SetMegaLevelDrawIndex(kPicture, 0);
    MegaScene scene(tw, 4);
    tw.Seconds(0.1f);  // in the middle of preparing part 1
    scene.manager->Booster();
    // Two seconds outlast the 0.85 s of preparation. Were it still running after the booster, part
    // 1 would end up filled again and read 1 instead of 0.
    tw.Seconds(2.0f);
    for (int p = 0; p < 4; ++p) {
        for (const auto& card : scene.Part(p).cards) {
            EXPECT_TRUE(card->gameObject().activeSelf());
            EXPECT_EQ(card->Card->Mode(), ScratchCard::ScratchMode::Erase);
            EXPECT_EQ(MegaScene::TintOf(*card), MegaScene::ColourOf(p));
            EXPECT_FLOAT_EQ(card->Progress->GetProgress(), 0.0f);
        }
    }
    // One past the last of four parts: there is no current part any more, which is why the tick
    // pressed below changes nothing.
    EXPECT_EQ(scene.level->index, 4);
    EXPECT_EQ(Preferences::GetMegaLevelDrawIndex(kPicture), 0);
    EXPECT_FALSE(scene.manager->completePanel->activeSelf());
    EXPECT_FALSE(scene.TickShown());
    // A tick pressed afterwards has no part to finish.
    scene.manager->TickPressed();
    EXPECT_EQ(Preferences::GetMegaLevelDrawIndex(kPicture), 0);
    EXPECT_FALSE(scene.manager->completePanel->activeSelf());
}

TEST(MegaLevelTest, BackKeepsTheProgressAndAStaleIndexReturnsToTheLevelScreen) {
    {
        testsupport::TestWorld tw;
        MegaScene scene(tw, 3);
        scene.Prepare();
        scene.SetPart(0, 10);
        tw.Frames(1);
        scene.manager->TickPressed();
        scene.manager->BackPressed();
        tw.Frames(1);
        EXPECT_TRUE(OnLevelScreen());
        EXPECT_EQ(Preferences::GetMegaLevelDrawIndex(kPicture), 0);
        EXPECT_EQ(PlayerPrefs::GetInt("IsCompletet0"), 0);
    }
    testsupport::TestWorld tw;
    LogCapture log;
    Static::megaLevelIndex = 7;
    RegisterLevelScenes(tw);
    tw.world.BeginBuild();
    // The manager has neither panels nor templates here, so index 7 lies outside an empty list.
    // The outcome is a log line and the load of the level screen.
    GameObject::Create("MegaManager").AddComponent<MegaManager>();
    tw.world.EndBuild();
    tw.Frames(2);
    EXPECT_TRUE(log.Contains("Mega picture 8 does not exist (0 pictures)"));
    EXPECT_TRUE(OnLevelScreen());
}

TEST(CameraSettingTest, EasesTowardTheTargetAndLetsGoOnlyWhenPositionAndSizeHaveArrived) {
    testsupport::TestWorld tw;
    tw.world.BeginBuild();
    GameObject& object = GameObject::Create("Main Camera");
    object.transform().SetPosition({0, 0, -10});
    auto& camera = object.AddComponent<Camera>();
    camera.SetOrthographicSize(5.0f);
    auto& easing = object.AddComponent<CameraSetting>();
    tw.world.EndBuild();

    easing.SetCameraSetting({3.0f, {2.0f, 1.0f, -10.0f}});
    tw.Frames(1);
    // One frame at 60 Hz covers 5/60 of the way in position and 3/60 in size.
    EXPECT_NEAR(object.transform().position().x, 2.0f * 5.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(camera.orthographicSize(), 5.0f - 2.0f * 3.0f / 60.0f, 1e-4f);
    // Each frame covers a share of the distance that is left, so the approach slows down as it
    // nears the target. Ten seconds bring it within the tolerance.
    tw.Seconds(10.0f);
    EXPECT_NEAR(object.transform().position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(camera.orthographicSize(), 3.0f, 1e-4f);

    // At the position already, but not at the size: the target stays until the size is reached.
    easing.SetCameraSetting({4.0f, object.transform().position()});
    tw.Frames(1);
    EXPECT_TRUE(easing.setting.has_value());
    // Setting the size by hand meets the second half of the condition, and the next frame drops
    // the target.
    camera.SetOrthographicSize(4.0f);
    tw.Frames(1);
    EXPECT_FALSE(easing.setting.has_value());
}

}  // namespace
