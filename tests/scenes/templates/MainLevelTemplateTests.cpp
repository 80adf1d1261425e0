/*
 * Checks main levels built from picture art, and the loader that picks a level and hands it to the
 * screen. The template tests compare a built level with its art, part by part. The loader tests
 * store a level in the preferences, give the loader a table before it wakes, run some frames, and
 * then look at the level, the log and the screen. Small made-up tables stand in for the pictures
 * where only the choice of index matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/PictureParser.h"
#include "content/PictureRasterizer.h"
#include "engine/Application.h"
#include "engine/AssetLoader.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PolygonCollider2D.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/level/BoundingDragPositionType.h"
#include "game/level/ColorManager.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelProgressStore.h"
#include "game/level/Marker.h"
#include "game/level/PaintController.h"
#include "game/level/StrokesManager.h"
#include "game/level/UnloadedPictureNotice.h"
#include "game/scratch/ScratchCard.h"
#include "game/scratch/ScratchCardManager.h"
#include "game/ui/UIManager.h"
#include "scenes/templates/LevelTable.h"
#include "scenes/templates/MainLevelTemplate.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Takes the file from the source assets directly, so the template tests need no streaming assets
// path.
std::shared_ptr<const content::PictureArt> Rasterised(const std::string& name) {
    auto picture =
        content::PictureParser::Load(std::string(TRACETINT_SOURCE_ASSETS) + "/pictures/" + name + ".json");
    EXPECT_TRUE(picture.ok());
    return std::make_shared<const content::PictureArt>(
        content::PictureRasterizer().Rasterize(*picture.value));
}

bool Has(const std::vector<std::string>& lines, const std::string& wanted) {
    // Whole lines are compared, so a longer line that merely contains the wanted text does not
    // count.
    return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

TEST(MainLevelTemplateTest, BuildsEveryStrokeMarkerCardAndGroupOfThePicture) {
    testsupport::TestWorld tw;
    auto art = Rasterised("strawberry");
    LogCapture log;
    GameObject* level = Instantiate(scenes::MainLevelTemplate(art));
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(Has(log.lines(), "Level object \"strawberry\""));

    auto* manager = level->GetComponent<game::LevelManager>();
    ASSERT_NE(manager, nullptr);
    const std::size_t strokes = art->strokes.size();
    // With a single stroke, the check that only the first marker is active would prove nothing.
    ASSERT_GT(strokes, 1u);
    EXPECT_EQ(manager->markers.size(), strokes);
    EXPECT_EQ(manager->lines.size(), strokes);
    EXPECT_EQ(manager->strokes.size(), strokes);
    for (std::size_t i = 0; i < strokes; ++i) {
        EXPECT_EQ(manager->markers[i]->gameObject().activeSelf(), i == 0)
            << "only the first marker starts active";
        EXPECT_FALSE(manager->markers[i]->dragBound->enabled());
        EXPECT_EQ(manager->lines[i]->Mode, game::ScratchCard::ScratchMode::Restore);
        // Pairs each line with the marker of the same index; a shifted list would keep its size
        // but fail here.
        EXPECT_EQ(manager->lines[i]->Card->ToolTip.get(), &manager->markers[i]->gameObject());
        EXPECT_NE(manager->strokes[i]->afterStroke->GetComponent<PolygonCollider2D>(), nullptr);
    }
    ASSERT_TRUE(manager->paintController);
    const game::PaintController& paint = *manager->paintController;
    EXPECT_FALSE(paint.gameObject().activeSelf()) << "colouring waits for the last stroke";
    ASSERT_EQ(paint.cardHolders.size(), art->groups.size());
    ASSERT_EQ(paint.colorHolders.size(), art->groups.size());
    for (std::size_t g = 0; g < art->groups.size(); ++g) {
        EXPECT_EQ(paint.cardHolders[g].cards.size(), art->groups[g].regions.size());
        EXPECT_TRUE(paint.cardHolders[g].boundingCollider);
        // Each colour of a group needs a button to show it, so a group may not have more colours
        // than there are buttons.
        EXPECT_LE(paint.colorHolders[g].colors.size(), manager->colorManager->colorButtons.size());
    }
    EXPECT_TRUE(manager->startPoint && manager->endPoint && manager->compliment && manager->lineRenderer);
    EXPECT_LT(manager->farPos.y, -5.0f) << "markers park below the visible picture";
}

TEST(MainLevelTemplateTest, EachInstantiationBuildsAFreshLevel) {
    testsupport::TestWorld tw;
    engine::Template level = scenes::MainLevelTemplate(Rasterised("apple"));
    // A Ref turns false once its object is destroyed, which is how the test sees that the first
    // level is gone.
    Ref<game::Marker> firstMarker = Instantiate(level)->GetComponent<game::LevelManager>()->markers[0];
    // The level's root is two steps above a marker, so this destroys the whole level.
    Destroy(firstMarker->transform().parent()->parent()->gameObject());
    // The destruction is looked for only after a frame has run.
    tw.Frames(1);
    EXPECT_FALSE(firstMarker);
    GameObject* second = Instantiate(level);
    ASSERT_NE(second, nullptr);
    auto* manager = second->GetComponent<game::LevelManager>();
    ASSERT_NE(manager, nullptr);
    // The static instance has to follow the new level and not stay with the destroyed one.
    EXPECT_EQ(game::LevelManager::instance.get(), manager);
    EXPECT_TRUE(manager->markers[0]);
}

struct LevelLoaderTest : ::testing::Test {
    LevelLoaderTest() {
        Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
        AssetLoader::Current().SetDeterministic(true);
        // The screen exists before any loader, which reports its level count and its level to it.
        screen = &GameObject::Create("UIManager").AddComponent<game::UIManager>();
    }
    // As a scene builds it: the table is in place when the loader wakes.
    game::LevelLoader& Load(std::vector<AssetReference<engine::Template>> levels) {
        // Waking is held back until EndBuild. Without this the loader would wake as soon as it is
        // added, with an empty table.
        World::Current().BeginBuild();
        auto& loader = GameObject::Create("LevelLoader").AddComponent<game::LevelLoader>();
        loader.levels = std::move(levels);
        World::Current().EndBuild();
        return loader;
    }
    // A table of entries that make plain objects named "entry N", with a picture each on the screen.
    std::vector<AssetReference<engine::Template>> PlainEntries(int count) {
        std::vector<AssetReference<engine::Template>> table;
        for (int i = 0; i < count; ++i) {
            const std::string name = "entry " + std::to_string(i);
            // The name is captured by value, because the entry is loaded long after this loop has
            // ended.
            table.emplace_back(name, [name] {
                return AssetLoad<engine::Template>::Made(std::make_shared<engine::Template>(
                    name,
                    [name](Transform* parent) -> GameObject& { return GameObject::Create(name, parent); }));
            });
            // A separate sprite for each entry, so comparing pointers tells which index the screen
            // shows.
            screen->levelSprites.push_back(std::make_shared<Sprite>());
        }
        return table;
    }

    // Indices run from 0 to 15, which leaves 13, 14 and 15 after the mask levels.
    static constexpr int kEntries = 16;
    testsupport::TestWorld tw;
    game::UIManager* screen = nullptr;
};

TEST_F(LevelLoaderTest, StoredLevelLoadsItsEntryAndHandsItToTheScreen) {
    game::Preferences::SetLevel(13);
    game::Preferences::SetLevelNumber(14);
    LogCapture log;
    auto& loader = Load(scenes::LevelTableReferences("main", scenes::MainLevelTemplate));
    // The count is there as soon as the loader wakes, before any frame has run and any level is
    // loaded.
    EXPECT_EQ(screen->levelCount, 41);
    tw.Frames(3);
    ASSERT_TRUE(loader.level);
    EXPECT_EQ(loader.levelIndex, 13);
    EXPECT_EQ(screen->levelManager.get(), loader.level->GetComponent<game::LevelManager>());
    for (const char* line : {"Async Load called", "async operation handle completed",
                             "async operation handle status succeeded", "Level object \"strawberry\""})
        EXPECT_TRUE(Has(log.lines(), line)) << line;
}

TEST_F(LevelLoaderTest, FailedLoadLeavesTheSceneWithoutALevel) {
    LogCapture log;
    game::Preferences::SetLevel(0);
    auto& loader = Load({AssetReference<engine::Template>(
        "broken", [] { return AssetLoad<engine::Template>::Failed("no such picture"); })});
    tw.Frames(3);
    // The log lines below show that the load did finish and fail, so the missing level is not just
    // one still on its way.
    EXPECT_FALSE(loader.level);
    for (const char* line :
         {"async operation handle completed", "async operation handle status failed", "Failed To Load"})
        EXPECT_TRUE(Has(log.lines(), line)) << line;
}

TEST_F(LevelLoaderTest, FailedLoadTellsThePlayerAndGoesOnForFree) {
    game::Preferences::SetLevel(13);
    game::Preferences::SetLevelNumber(14);
    Load({AssetReference<engine::Template>(
        "broken", [] { return AssetLoad<engine::Template>::Failed("no such picture"); })});
    // Set after Load, since waking hands the screen the count of the one-entry table.
    screen->levelCount = 41;
    tw.Frames(3);
    std::vector<Button*> next;
    for (Button* button : FindObjectsOfType<Button>())
        if (button->gameObject().name() == game::UnloadedPictureNotice::kNextButtonName)
            next.push_back(button);
    // Exactly one button: none would leave the player stuck, and two would mean that the notice
    // was built twice.
    ASSERT_EQ(next.size(), 1u);
    next[0]->onClick.Invoke();
    // The second press is deliberate: from 13 and 14 the stored values must become 14 and 15, not
    // 15 and 16.
    next[0]->onClick.Invoke();
    EXPECT_EQ(game::Preferences::Level(), 14);
    EXPECT_EQ(game::Preferences::LevelNumber(), 15) << "one press moves on once";
}

// Past the end of the table every entry into the scene draws a main-mode level anew, from the first
// main-mode index to the last entry; the caption keeps counting with LevelNumber.
TEST_F(LevelLoaderTest, PastTheTableEachEntryDrawsAMainLevelAndTheCaptionKeepsTheLevelNumber) {
    std::vector<AssetReference<engine::Template>> table = PlainEntries(kEntries);
    auto& caption = GameObject::Create("Caption").AddComponent<Text>();
    auto& picture = GameObject::Create("Picture").AddComponent<Image>();
    // The caption and picture are in place before the loader wakes, so the first entry can already
    // fill them.
    screen->levelNumberText = &caption;
    screen->levelImage = &picture;
    // The last index is 15, so 16 is the first level past the table.
    game::Preferences::SetLevel(kEntries);
    game::Preferences::SetLevelNumber(30);
    // A fixed seed makes the 60 draws the same on each run.
    Random::InitState(7);
    auto& loader = Load(table);
    std::set<int> drawn;
    for (int entry = 0; entry < 60; ++entry) {
        if (entry > 0) {
            // Removes the old level, then switches the loader off and on, which counts as entering
            // the scene again without loading it.
            Destroy(loader.level.get());
            loader.gameObject().SetActive(false);
            loader.gameObject().SetActive(true);
        }
        tw.Frames(3);
        ASSERT_TRUE(loader.level) << entry;
        const int index = loader.levelIndex;
        EXPECT_GE(index, game::Static::maskLastIndex + 1);
        EXPECT_LT(index, kEntries);
        EXPECT_EQ(loader.level->name(), "entry " + std::to_string(index));
        // The picture must follow the drawn index, while the caption below stays with the stored
        // level number.
        EXPECT_EQ(picture.sprite(), screen->levelSprites[static_cast<std::size_t>(index)]);
        EXPECT_EQ(caption.text(), "关卡 30");
        drawn.insert(index);
    }
    EXPECT_EQ(drawn, (std::set<int>{13, 14, 15})) << "a fresh draw on every entry reaches each one";
    // The drawn index is not written back; otherwise the next entry would no longer be past the
    // table.
    EXPECT_EQ(game::Preferences::Level(), kEntries);
    EXPECT_EQ(game::Preferences::LevelNumber(), 30);
}

// A main level left half done past the table comes back instead of a fresh draw; a kept index that is
// no main level of the table does not.
TEST_F(LevelLoaderTest, PastTheTableAMainLevelLeftHalfDoneIsLoadedAgain) {
    game::Preferences::SetLevel(kEntries);
    Random::InitState(7);
    struct Case {
        int kept;
        bool loadedAgain;
    };
    auto& loader = Load(PlainEntries(kEntries));
    // With 16 entries, 14 and 15 are main levels. Index 3 belongs to the mask levels and 16 lies
    // behind the last entry, so neither may be brought back.
    for (const Case c : {Case{14, true}, Case{15, true}, Case{3, false}, Case{kEntries, false}}) {
        game::LevelProgress progress;
        progress.levelIndex = c.kept;
        game::LevelProgressStore::Save(game::LevelSlot::Sequence(c.kept), progress);
        std::set<int> drawn;
        for (int entry = 0; entry < 20; ++entry) {
            // The index is chosen as the loader is enabled, so it can be read without running a
            // frame.
            loader.gameObject().SetActive(false);
            loader.gameObject().SetActive(true);
            drawn.insert(loader.levelIndex);
        }
        // The set equals the kept index alone only if all 20 entries chose it; twenty fresh draws
        // among three levels would hardly agree by chance.
        EXPECT_EQ(drawn == std::set<int>{c.kept}, c.loadedAgain) << c.kept;
        // The set is sorted, so its first element is the lowest index chosen, and no entry fell
        // back to a mask level.
        EXPECT_GE(*drawn.begin(), game::Static::maskLastIndex + 1) << c.kept;
    }
}

TEST(LevelThumbnailsTest, OneThumbnailPerEntryOfTheTable) {
    testsupport::TestWorld tw;
    Application::SetStreamingAssetsPath(TRACETINT_SOURCE_ASSETS);
    const auto& thumbnails = scenes::LevelThumbnails("mask");
    ASSERT_EQ(thumbnails.size(), 13u);
    // The right size alone would not show a picture that failed to draw, so each sprite is checked
    // as well.
    EXPECT_TRUE(
        std::all_of(thumbnails.begin(), thumbnails.end(), [](const SpritePtr& s) { return s != nullptr; }));
}

}  // namespace
