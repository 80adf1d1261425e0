/*
 * Checks the screen that offers mega and magic pictures, and the gallery button that shows how far
 * a picture is coloured. Progress lives in PlayerPrefs, partly reached through Preferences, so
 * tests write stored values, build the screen and read which panels, badges and scenes result.
 * ChallengeScene assembles the screen; its Build opens the mega pictures as the component starts,
 * so a test that needs a closed one closes it after Build. InitMega chooses an offer, stores whose
 * turn comes next, and leaves the chosen index in Static for the scene that is loaded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/modes/ChallengeMode.h"
#include "game/modes/GalleryButton.h"
#include "game/services/AMAnalytics.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/Services.h"
#include "game/ui/ScreenFixture.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
using namespace game;

// Parts of the four mega pictures; the second and fourth have as many parts as each other.
const std::vector<int> kParts = {13, 14, 12, 14};

// Returns a new sprite on each call, so comparing pointers is enough to tell which picture is
// shown.
SpritePtr Picture() {
    return Sprite::Create(std::make_shared<Texture2D>(2, 2));
}

// A level screen's mode selection: four gallery buttons (picture, lock cover, finished badge), the
// gallery and offer panels, and six magic pictures. `before` runs on the fresh store before the
// component wakes.
class ChallengeScene {
  public:
    explicit ChallengeScene(testsupport::TestWorld& tw) : tw(tw) {
        // The mega scene has to be registered before it can become the active scene. The flag
        // below is static and would otherwise carry over from an earlier test.
        tw.world.scenes().Register(3, ChallengeMode::kMegaScene, [] {});
        Static::keepGalleryActive = false;
    }

    void Build() {
        tw.world.BeginBuild();
        GameObject& screen = GameObject::Create("Screen");
        // The screen stays inactive while its fields are filled, so ChallengeMode wakes at
        // SetActive(true) with its buttons, sprites and panels already assigned.
        screen.SetActive(false);
        mode = &screen.AddComponent<ChallengeMode>();
        for (int i = 0; i < static_cast<int>(kParts.size()); ++i) {
            GameObject& button = GameObject::Create("Mega Picture " + std::to_string(i + 1));
            // The order of creation matters, because the children are found by position: 0 is the
            // picture, 1 the lock and 2 the finished badge.
            GameObject::Create("Picture", &button.transform()).AddComponent<Image>();
            GameObject::Create("Lock", &button.transform()).SetActive(false);
            GameObject::Create("Finished", &button.transform()).SetActive(false);
            mode->Btns.emplace_back(&button);
            mode->lvlSkins.push_back(Picture());
        }
        mode->partCounts = kParts;
        mode->megalvlsGalleryPanel = &Panel("Gallery");
        mode->megalvlPanel = &Panel("Mega Offer");
        mode->megalvl_img = &GameObject::Create("Mega Offer Picture").AddComponent<Image>();
        mode->magicLevelPanel = &Panel("Magic Offer");
        mode->magicLevelImage = &GameObject::Create("Magic Offer Picture").AddComponent<Image>();
        for (int i = 0; i < 6; ++i)
            mode->magicLevelSprites.push_back(Picture());
        screen.SetActive(true);
        tw.world.EndBuild();
        tw.Frames(1);
    }

    // The badge replaces the picture, so both states are checked; a button showing the two
    // together counts as neither.
    bool ShowsBadge(int i) const { return Child(i, 2).activeSelf() && !Child(i, 0).activeSelf(); }
    bool ShowsPicture(int i) const {
        return Child(i, 0).activeSelf() && !Child(i, 2).activeSelf() &&
               Child(i, 0).GetComponent<Image>()->sprite() == mode->lvlSkins[static_cast<std::size_t>(i)];
    }
    GameObject& Child(int i, int child) const {
        return mode->Btns[static_cast<std::size_t>(i)]->transform().GetChild(child)->gameObject();
    }
    void LoadsMegaGame() {
        // The load takes effect on the next frame, so the active scene is read only after it.
        tw.Frames(1);
        EXPECT_EQ(SceneManager::GetActiveScene().name, ChallengeMode::kMegaScene);
    }

    testsupport::TestWorld& tw;
    ChallengeMode* mode = nullptr;

  private:
    static GameObject& Panel(const std::string& name) {
        GameObject& panel = GameObject::Create(name);
        panel.SetActive(false);
        return panel;
    }
};

TEST(ChallengeModeTest, EveryMegaPictureIsOpenFromTheStartAndTheFirstMagicPicture) {
    testsupport::TestWorld tw;
    ChallengeScene scene(tw);
    scene.Build();
    for (int i = 0; i < 4; ++i) {
        // Reads the raw key and the Preferences getter side by side, which pins the stored key
        // format: picture 0 is kept under "MegaLeve0".
        EXPECT_EQ(PlayerPrefs::GetInt("MegaLeve" + std::to_string(i)), 1) << i;
        EXPECT_EQ(Preferences::GetMegaLevelUnlock(i), 1) << i;
        EXPECT_FALSE(scene.Child(i, 1).activeSelf()) << i;
        EXPECT_TRUE(scene.ShowsPicture(i)) << i;
    }
    EXPECT_EQ(Preferences::GetMagicLevelUnlock(0), 1);
    EXPECT_EQ(Preferences::GetMagicLevelUnlock(1), 0);
}

// A picture counts as finished when its draw index equals its part count minus one and the mark
// for that index is stored. Picture 1 has 13 parts, so it needs index 12 and the key
// "IsCompletet12".
TEST(ChallengeModeTest, TheFinishedBadgeNeedsThePicturesOwnLastPartAndTheStoredMark) {
    testsupport::TestWorld tw;
    // Picture 1 finished and marked under its draw index 12.
    Preferences::SetMegaLevelDrawIndex(0, 12);
    PlayerPrefs::SetInt("IsCompletet12", 1);
    // Picture 2 is still colouring its 14 parts at the same draw index: not finished.
    Preferences::SetMegaLevelDrawIndex(1, 12);
    // Picture 4 finished its 14 parts under a mark never written (the player left before next).
    Preferences::SetMegaLevelDrawIndex(3, 13);
    ChallengeScene scene(tw);
    scene.Build();
    EXPECT_TRUE(scene.ShowsBadge(0));
    EXPECT_TRUE(scene.ShowsPicture(1));
    EXPECT_TRUE(scene.ShowsPicture(2));  // never opened: draw index -1
    EXPECT_TRUE(scene.ShowsPicture(3));

    // The mark is shared by pictures of as many parts, as stored: once picture 2 also finishes, the
    // mark picture 4 wrote shows both finished.
    PlayerPrefs::SetInt("IsCompletet13", 1);
    Preferences::SetMegaLevelDrawIndex(1, 13);
    // Init reads the store again, so the buttons follow the new values without a rebuild. Pictures
    // 2 and 4 both have 14 parts, hence both look at index 13.
    scene.mode->Init();
    EXPECT_TRUE(scene.ShowsBadge(1));
    EXPECT_TRUE(scene.ShowsBadge(3));
}

TEST(ChallengeModeTest, TheOfferAlternatesAndWithEveryPictureOpenPresentsTheFirstUnfinished) {
    testsupport::TestWorld tw;
    LogCapture log;
    // Marks the first mega picture as finished, so the offer has to skip index 0 and present index
    // 1.
    Preferences::SetMegaLevelDrawIndex(0, 12);
    PlayerPrefs::SetInt("IsCompletet12", 1);
    for (int i = 0; i < 5; ++i)
        Preferences::SetMagicLevelUnlock(i);
    ChallengeScene scene(tw);
    scene.Build();

    scene.mode->InitMega();
    EXPECT_TRUE(log.Contains("Open"));
    EXPECT_TRUE(scene.mode->megalvlPanel->activeSelf());
    EXPECT_EQ(scene.mode->Megalvlindex, 1);
    EXPECT_EQ(Static::megaLevelIndex, 1);
    EXPECT_EQ(scene.mode->megalvl_img->sprite(), scene.mode->lvlSkins[1]);
    // The stored mode says whose turn is next: 0 for mega, 1 for magic. A mega offer leaves 1
    // behind, and the magic offer below sets it back to 0.
    EXPECT_EQ(Preferences::Mode(), 1);

    // Declining closes the panel but leaves the turn alone, so the next InitMega goes on to the
    // magic offer.
    scene.mode->Nothnx();
    EXPECT_FALSE(scene.mode->megalvlPanel->activeSelf());
    // Magic pictures 0 to 4 are open: the magic turn presents picture 4.
    scene.mode->InitMega();
    EXPECT_TRUE(scene.mode->magicLevelPanel->activeSelf());
    EXPECT_EQ(Static::magicLevelIndex, 4);
    EXPECT_EQ(scene.mode->magicLevelImage->sprite(), scene.mode->magicLevelSprites[4]);
    EXPECT_EQ(Preferences::Mode(), 0);
}

// The scenarios run in separate worlds, so the unlocks and finished marks of one do not decide the
// offer of the next.
TEST(ChallengeModeTest, ATurnWithNothingToOfferPassesToTheOtherKindAndAClosedPictureIsPresentedFirst) {
    {
        // Every magic picture open: the magic turn gives way to the mega offer.
        testsupport::TestWorld tw;
        for (int i = 0; i < 6; ++i)
            Preferences::SetMagicLevelUnlock(i);
        // Makes it the magic turn. With six of six magic pictures open there is none to present,
        // and the mega offer shows picture 0, the first unfinished one.
        Preferences::SetMode(1);
        ChallengeScene scene(tw);
        scene.Build();
        scene.mode->InitMega();
        EXPECT_FALSE(scene.mode->magicLevelPanel->activeSelf());
        EXPECT_TRUE(scene.mode->megalvlPanel->activeSelf());
        EXPECT_EQ(scene.mode->Megalvlindex, 0);
    }
    {
        // A picture closed again (as an older store may hold it): the one before it is offered.
        testsupport::TestWorld tw;
        ChallengeScene scene(tw);
        scene.Build();
        // Closed after Build, because Build would open it again. With index 3 closed the offer is
        // index 2.
        PlayerPrefs::SetInt("MegaLeve3", 0);
        scene.mode->InitMega();
        EXPECT_EQ(scene.mode->Megalvlindex, 2);
    }
    // Every mega picture finished and no magic picture closed: nothing is offered, the turn stays.
    testsupport::TestWorld tw;
    // Stores the last part of each picture, which gives indices 12, 13, 11 and 13. The three marks
    // below cover them all, since two pictures share 13.
    for (int i = 0; i < 4; ++i)
        Preferences::SetMegaLevelDrawIndex(i, kParts[static_cast<std::size_t>(i)] - 1);
    for (int d : {11, 12, 13})
        PlayerPrefs::SetInt("IsCompletet" + std::to_string(d), 1);
    for (int i = 0; i < 6; ++i)
        Preferences::SetMagicLevelUnlock(i);
    ChallengeScene scene(tw);
    scene.Build();
    scene.mode->InitMega();
    EXPECT_FALSE(scene.mode->megalvlPanel->activeSelf());
    EXPECT_FALSE(scene.mode->magicLevelPanel->activeSelf());
    EXPECT_EQ(Preferences::Mode(), 0);
}

TEST(ChallengeModeTest, OpeningAPictureFromTheGalleryComesBackToTheGalleryButNotFromTheOffer) {
    {
        testsupport::TestWorld tw;
        ChallengeScene scene(tw);
        scene.Build();
        // Choosing in the gallery sets keepGalleryActive, so the gallery is shown again on return.
        // Playing from the offer, in the next block, leaves the flag false.
        scene.mode->MegaLevelSelection(2);
        EXPECT_TRUE(Static::keepGalleryActive);
        EXPECT_EQ(Static::megaLevelIndex, 2);
        scene.LoadsMegaGame();
    }
    {
        testsupport::TestWorld tw;
        ChallengeScene scene(tw);
        scene.Build();
        scene.mode->InitMega();
        scene.mode->PlayChallengeLevel();
        EXPECT_FALSE(Static::keepGalleryActive);
        scene.LoadsMegaGame();
    }
    // A closed picture asks for the rewarded unlock instead, which needs an advert service.
    testsupport::TestWorld tw;
    ChallengeScene scene(tw);
    scene.Build();
    PlayerPrefs::SetInt("MegaLeve1", 0);
    scene.mode->MegaLevelSelection(1);
    // Gives a load the frame it would need, so the scene check below proves that none was
    // requested.
    tw.Frames(1);
    EXPECT_FALSE(Static::keepGalleryActive);
    EXPECT_NE(SceneManager::GetActiveScene().name, ChallengeMode::kMegaScene);
}

TEST(ChallengeModeTest, ARewardedUnlockOpensAClosedPictureOnceAndReportsItsPlacement) {
    testsupport::TestWorld tw;
    auto adverts = std::make_shared<uitest::InstantAdverts>();
    Services::Install(adverts);
    ChallengeScene scene(tw);
    scene.Build();
    // The managers are created after the screen and given two frames to start before the selection
    // relies on them.
    GameObject::Create("AdsManager").AddComponent<AdsManager>();
    GameObject::Create("AMAnalytics").AddComponent<AMAnalytics>();
    tw.Frames(2);
    // Closed only after Build has opened it, so the selection has to go through the rewarded
    // advert.
    PlayerPrefs::SetInt("MegaLeve1", 0);
    // Capturing starts here so that records from the start-up of the managers do not enter the
    // count.
    AnalyticsCapture capture;
    scene.mode->MegaLevelSelection(1);
    EXPECT_EQ(adverts->shows, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("MegaLeve1"), 1);
    EXPECT_TRUE(Static::keepGalleryActive);
    int placements = 0;
    // Other placement records may be present, so only rewarded ones that carry the MegaLevels
    // parameter are counted. Exactly one is expected for the one advert shown.
    for (const auto& record : capture.Of("placement"))
        if (record["event"] == "RewardedAdPlacement" && record["params"].contains("MegaLevels"))
            ++placements;
    EXPECT_EQ(placements, 1);
    scene.LoadsMegaGame();
    // The installed advert service outlives this test's world, so it is put back for the tests
    // that follow.
    uitest::RestoreAdverts();
}

TEST(ChallengeModeTest, AMagicPictureOpensItsSceneOnlyWhereTheSceneExists) {
    // Runs the same steps with and without the magic scene. When it is missing, the panel closes,
    // the level screen stays active and the log says why; the picture is open in both cases.
    for (bool registered : {false, true}) {
        testsupport::TestWorld tw;
        LogCapture log;
        if (registered)
            tw.world.scenes().Register(4, ChallengeMode::kMagicScene, [] {});
        ChallengeScene scene(tw);
        scene.Build();
        // Set to 1 so that InitMega takes the magic turn on its first call.
        Preferences::SetMode(1);
        scene.mode->InitMega();
        scene.mode->PlayMagicLevel();
        EXPECT_EQ(scene.mode->magicLevelPanel->activeSelf(), registered);
        tw.Frames(1);
        EXPECT_EQ(Preferences::GetMagicLevelUnlock(Static::magicLevelIndex), 1);
        EXPECT_EQ(SceneManager::GetActiveScene().name == ChallengeMode::kMagicScene, registered);
        EXPECT_EQ(log.Contains("Scene \"GameMagic\" is missing; staying on the level screen"), !registered);
    }
}

TEST(GalleryButtonTest, TheThumbnailShowsThePartsColouredSoFarAndALockedPictureItsCover) {
    // The expected count is the draw index plus one, because the index names the last part
    // coloured: 2 gives 3 parts, and -1, for a picture never opened, gives 0. A locked picture
    // shows 0 whatever index is stored.
    struct Case {
        bool unlocked;
        int drawIndex;
        int colouredParts;
    };
    for (const Case& c : {Case{true, -1, 0}, Case{true, 2, 3}, Case{true, 4, 5}, Case{false, 2, 0}}) {
        testsupport::TestWorld tw;
        tw.world.scenes().Register(3, ChallengeMode::kMegaScene, [] {});
        // No ChallengeMode exists in this world to open the pictures, so picture 1 stays locked
        // unless it is unlocked here.
        if (c.unlocked)
            Preferences::SetMegaLevelUnlock(1);
        if (c.drawIndex >= 0)
            Preferences::SetMegaLevelDrawIndex(1, c.drawIndex);
        tw.world.BeginBuild();
        GameObject& root = GameObject::Create("Mega Picture 2");
        auto& button = root.AddComponent<GalleryButton>();
        button.index = 1;
        GameObject& blocker = GameObject::Create("Lock", &root.transform());
        button.blocker = &blocker;
        // The parts start hidden, so any that are active later were switched on by the button.
        // Five parts make draw index 4 the fully coloured case.
        for (int p = 0; p < 5; ++p) {
            GameObject& part = GameObject::Create("Part", &root.transform());
            part.SetActive(false);
            button.colorList.emplace_back(&part);
        }
        tw.world.EndBuild();
        tw.Frames(1);
        EXPECT_EQ(blocker.activeSelf(), !c.unlocked);
        int coloured = 0;
        for (const auto& part : button.colorList)
            coloured += part->activeSelf() ? 1 : 0;
        EXPECT_EQ(coloured, c.colouredParts);
        // Cleared on each pass, because the previous case left it true and the check below would
        // then prove nothing.
        Static::keepGalleryActive = false;
        // Also called in the locked case, which still loads the mega scene: StartMegaLevel does
        // not look at the lock, it only records the index and the return to the gallery.
        button.StartMegaLevel();
        tw.Frames(1);
        EXPECT_TRUE(Static::keepGalleryActive);
        EXPECT_EQ(Static::megaLevelIndex, 1);
        EXPECT_EQ(SceneManager::GetActiveScene().name, ChallengeMode::kMegaScene);
    }
}

}  // namespace
