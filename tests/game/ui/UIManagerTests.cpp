/*
 * Drives the game screen's UIManager by calling its button and level methods directly, then checks
 * panels, stored preferences, log lines, analytics records and scene reloads. Simulated time moves
 * when a test steps tw, so a delay is pinned by one check before it ends and one after. A
 * requested reload takes effect on a later frame; it shows as a higher builds count, and ui then
 * refers to the new screen. Preferences and static flags outlive a screen, so loops set them again
 * at the start of a round. The fixture's destructor puts back several process-wide settings, while
 * a few tests reset their own statics.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ScreenFixture.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/HeadlessAudioBackend.h"
#include "engine/PlayerPrefs.h"
#include "game/core/AdCaller.h"
#include "game/core/GameSettings.h"
#include "game/core/Static.h"
#include "game/level/LevelManager.h"
#include "game/level/Marker.h"
#include "game/services/AMAnalytics.h"
#include "game/services/AnalyticsLog.h"
#include "game/ui/GameAudio.h"

using namespace game;
using engine::GameObject;
using engine::Ref;

namespace {

struct UIManagerTest : ::testing::Test, uitest::GameScreenFixture {
    // These settings are process-wide and would leak into the next test. The URL handler in
    // particular can hold references to a finished test's locals. The body runs before the base
    // fixtures are destroyed, so the hooks are gone before the rest is torn down.
    ~UIManagerTest() override {
        engine::AudioBackend::Install(nullptr);
        engine::Application::SetUrlHandler({});
        GameSettings::Set({});
        RemoteConfigManager::useLoadingOnNext = false;
    }
    // Narrows the captured "placement" records to rewarded adverts and returns copies. Such a
    // record must carry an "event" key, because indexing a const json object with a missing key is
    // undefined.
    std::vector<nlohmann::ordered_json> Placements(const AnalyticsCapture& capture) const {
        std::vector<nlohmann::ordered_json> events;
        for (const auto& record : capture.Of("placement")) {
            if (record["event"] == "RewardedAdPlacement")
                events.push_back(record);
        }
        return events;
    }
    // An audio object with the click and done clips, on a backend that keeps the voices. It outlives
    // the screen's reloads, as each screen's own would stand in for it.
    void HearSounds() {
        auto installed = std::make_unique<engine::HeadlessAudioBackend>();
        // The raw pointer has to be taken before the move, which leaves installed empty. From then
        // on the engine owns the backend and this pointer merely observes it.
        backend = installed.get();
        engine::AudioBackend::Install(std::move(installed));
        GameObject& object = GameObject::Create("Audio");
        engine::DontDestroyOnLoad(object);
        auto& audio = object.AddComponent<GameAudio>();
        audio.soundSource =
            &GameObject::Create("Sound", &object.transform()).AddComponent<engine::AudioSource>();
        audio.sfx_buttonClick = click;
        audio.sfx_done = done;
    }
    // Counts the voices that hold this very clip object. HearSounds must have run, since backend
    // is null until then. Voices from earlier clicks can still be counted, so a looping test
    // compares with the count it took before acting.
    int Playing(const engine::AudioClipPtr& clip) const {
        int count = 0;
        for (const auto& [voice, state] : backend->voices())
            count += state.clip == clip ? 1 : 0;
        return count;
    }

    engine::HeadlessAudioBackend* backend = nullptr;
    // Two separate clip objects, so that Playing can tell a click from a done sound by identity.
    engine::AudioClipPtr click = engine::AudioClip::Create("click", 4410, 1, 44100);
    engine::AudioClipPtr done = engine::AudioClip::Create("done", 22050, 1, 44100);
};

// Stands in for the mode-selection component that sits beside the screen controller.
struct OfferCounter : engine::Behaviour {
    // Registered under its string name, so a caller that knows nothing of this type can still
    // invoke it.
    OfferCounter() { RegisterMethod("InitMega", &OfferCounter::InitMega); }
    void InitMega() { ++offers; }
    // Static because a reload builds a new component, while the count has to span several screens.
    // It also carries over between tests, so a test zeroes it first.
    static inline int offers = 0;
};

// Stored levels count from zero, so the rating cases are those where level + 1 divides by three:
// 14 gives 15 and 17 gives 18, while 13 gives 14 and shows no rating panel.
TEST_F(UIManagerTest, CompletionShowsThePanelAndOnEveryThirdLevelTheRatingCheck) {
    struct Case {
        int level;
        bool ratingShown;
    };
    for (Case c : {Case{14, true}, Case{13, false}, Case{17, true}}) {
        // Cleared in each round so that a value stored earlier cannot decide whether the rating
        // panel appears.
        engine::PlayerPrefs::DeleteKey("RateUs");
        Preferences::SetLevel(c.level);
        ui->LevelComplete();
        EXPECT_TRUE(ui->completePanel->activeSelf());
        EXPECT_FALSE(ui->uiPanel->activeSelf());
        EXPECT_TRUE(ui->flasheffect->activeSelf());
        EXPECT_TRUE(ui->particles->activeSelf());
        EXPECT_EQ(ui->sp->color(), ui->_color);
        // The two steps end 0.15 s and 0.25 s after completion. The rating panel must still be
        // hidden at the first and settled at the second.
        tw.Seconds(0.15f);
        EXPECT_FALSE(ui->rateUsPanel->rateusPanel->activeSelf()) << c.level;
        tw.Seconds(0.1f);
        EXPECT_EQ(ui->rateUsPanel->rateusPanel->activeSelf(), c.ratingShown) << c.level;
        // The same screen serves the next round, which expects to find the panel hidden.
        ui->rateUsPanel->rateusPanel->SetActive(false);
    }
}

// Level 39 is the last that advances, to 40. At 40 the level stays and no completion is reported,
// yet the level number still goes from 7 to 8 and the scene still reloads.
TEST_F(UIManagerTest, NextAdvancesInsideTheTableAndOnlyTheNumberBeyondIt) {
    struct Case {
        int level;
        int expectedLevel;
        bool completeEvent;
    };
    for (Case c : {Case{13, 14, true}, Case{39, 40, true}, Case{40, 40, false}}) {
        Preferences::SetLevel(c.level);
        Preferences::SetLevelNumber(7);
        int buildsBefore = builds;
        // Both captures are created anew in each round, so the counts below belong to this
        // NextLevel call alone.
        AnalyticsCapture capture;
        engine::LogCapture log;
        ui->NextLevel();
        EXPECT_EQ(Preferences::Level(), c.expectedLevel);
        EXPECT_EQ(Preferences::LevelNumber(), 8);
        // The reported number is the stored level plus one: finishing stored level 13 logs "Level
        // 14".
        EXPECT_EQ(log.Count("CompleteEvent:Level " + std::to_string(c.level + 1)), c.completeEvent ? 1 : 0);
        EXPECT_EQ(capture.Of("progression").size(), c.completeEvent ? 1u : 0u);
        tw.Frames(1);
        EXPECT_EQ(builds, buildsBefore + 1) << "the switch is off, so the scene reloads at once";
    }
}

// Adding one to the largest int is undefined behaviour in C++, so neither value may be incremented
// here. LevelComplete runs first so that it too meets the extreme level.
TEST_F(UIManagerTest, StoredValuesAtTheEndOfTheRangeStayThere) {
    const int top = std::numeric_limits<int>::max();
    Preferences::SetLevel(top);
    Preferences::SetLevelNumber(top);
    ui->LevelComplete();
    ui->NextLevel();
    EXPECT_EQ(Preferences::Level(), top);
    EXPECT_EQ(Preferences::LevelNumber(), top);
}

TEST_F(UIManagerTest, NextWithTheRemoteLoadingSwitchShowsTheLoadingPanelForTwoSeconds) {
    GameObject::Create("RemoteConfig").AddComponent<RemoteConfigManager>();
    RemoteConfigManager::useLoadingOnNext = true;
    Preferences::SetLevel(20);
    ui->NextLevel();
    EXPECT_EQ(Preferences::Level(), 21) << "progress moves before the loading panel";
    EXPECT_TRUE(ui->loadingPanel->activeSelf());
    // Checks at 1.9 s and 2.1 s enclose the two-second wait. The count of 1 is the fixture's own
    // first build, and 2 means the reload has happened.
    tw.Seconds(1.9f);
    EXPECT_EQ(builds, 1);
    tw.Seconds(0.2f);
    EXPECT_EQ(builds, 2);
}

TEST_F(UIManagerTest, ScreenStartClearsFlagsReopensAGalleryAndSetsTheFrameRate) {
    // Without this frame the first screen's start would still be pending and could consume the
    // flags set below before the reload.
    tw.Frames(1);  // the first screen has started
    AdCaller::ispaint = true;
    AdCaller::isMegaLevel = true;
    Static::keepGalleryActive = true;
    Static::keepMagicGalleryActive = true;
    // A value other than the expected 1000 shows that the new screen's start sets the rate.
    engine::Application::SetTargetFrameRate(60);
    tw.world.scenes().RequestLoad(2);
    tw.Frames(1);  // reload
    // The reload has built a new screen whose start has not run yet. The panels must be assigned
    // in this gap, since the next frame's start decides which gallery to open.
    ui->galleryPanel = Panel("Mega Gallery", false);
    ui->magicGallery = Panel("Magic Gallery", false);
    tw.Frames(1);  // first frame of the new screen
    EXPECT_EQ(engine::Application::targetFrameRate(), 1000);
    EXPECT_FALSE(AdCaller::ispaint);
    EXPECT_FALSE(AdCaller::isMegaLevel);
    EXPECT_TRUE(ui->galleryPanel->activeSelf());
    EXPECT_FALSE(ui->magicGallery->activeSelf()) << "the magic gallery waits while the mega one is asked for";
    EXPECT_FALSE(Static::keepGalleryActive);
    // The request for the magic gallery is kept rather than dropped, so a later screen can still
    // act on it.
    EXPECT_TRUE(Static::keepMagicGalleryActive);
    // The fixture's destructor does not reset this flag, so the test clears it for those that
    // follow.
    Static::keepMagicGalleryActive = false;
}

// Qualifying levels are those where level + 1 divides by four: 15 gives 16 and 19 gives 20, while
// 16 gives 17. The stored "Ispressed" value is 1 once the offer has been made and returns to 0 on
// a level that does not qualify, which allows the next offer.
TEST_F(UIManagerTest, ModeOfferOpensOnceForAQualifyingLevelAndRearmsOnTheNext) {
    GameObject::Create("RemoteConfig").AddComponent<RemoteConfigManager>();
    OfferCounter::offers = 0;
    // Replaces the scene's builder so that each reloaded screen gets its own counter beside the
    // controller; one added to the current screen would be lost with it.
    tw.world.scenes().Register(2, "Game", [this] {
        Build();
        ui->gameObject().AddComponent<OfferCounter>();
    });
    // The level is stored before the load so that the new screen starts on it.
    auto enterLevel = [&](int level) {
        Preferences::SetLevel(level);
        tw.world.scenes().RequestLoad(2);
        tw.Frames(1);
    };
    enterLevel(15);
    // The offer must come between 0.9 s and 1.1 s. The later waits of 1.2 s are past that window,
    // so an unchanged count means no offer was made.
    tw.Seconds(0.9f);
    EXPECT_EQ(OfferCounter::offers, 0);
    tw.Seconds(0.2f);
    EXPECT_EQ(OfferCounter::offers, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Ispressed"), 1);
    // Same level again with "Ispressed" still 1, so the count stays at one.
    enterLevel(15);  // restart
    tw.Seconds(1.2f);
    EXPECT_EQ(OfferCounter::offers, 1);
    enterLevel(16);
    tw.Seconds(1.2f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Ispressed"), 0);
    enterLevel(19);
    tw.Seconds(1.2f);
    EXPECT_EQ(OfferCounter::offers, 2);
}

// Level 15 gets an offer in the test above, but here no RemoteConfigManager is created.
// "Ispressed" must stay 0 as well, so the missed offer is not recorded as made.
TEST_F(UIManagerTest, ModeOfferNeedsTheRemoteObjectAndItsSwitch) {
    OfferCounter::offers = 0;
    ui->gameObject().AddComponent<OfferCounter>();
    Preferences::SetLevel(15);
    tw.Seconds(1.2f);
    EXPECT_EQ(OfferCounter::offers, 0) << "no remote configuration object";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Ispressed"), 0);
}

TEST_F(UIManagerTest, SkipWithAdsStopOnlyClicks) {
    StartAdverts();
    HearSounds();
    Preferences::SetAdsStop(1);
    Preferences::SetLevel(20);
    ui->SkipLevel();
    EXPECT_EQ(Playing(click), 1);
    // Leaves time for a reload request to take effect, so an unchanged builds count shows that
    // none was made.
    tw.Frames(2);
    EXPECT_EQ(adverts->shows, 0);
    EXPECT_EQ(Preferences::Level(), 20);
    EXPECT_EQ(builds, 1);
}

TEST_F(UIManagerTest, EarnedSkipAdvancesReportsThePlacementAndReloadsAtOnce) {
    StartAdverts();
    HearSounds();
    GameObject::Create("AMAnalytics").AddComponent<AMAnalytics>();
    GameObject::Create("RemoteConfigManager").AddComponent<RemoteConfigManager>();
    struct Case {
        int level;
        bool loadingSwitch;  // a skip never waits for the loading panel
        // Null stands for a level at the end of the table: the level stays at 40 and no placement
        // is reported, but the level number and the reload still go ahead.
        const char* reported;
    };
    for (Case c : {Case{18, false, "19"}, Case{18, true, "19"}, Case{40, true, nullptr}}) {
        RemoteConfigManager::useLoadingOnNext = c.loadingSwitch;
        Preferences::SetLevel(c.level);
        Preferences::SetLevelNumber(3);
        const int buildsBefore = builds;
        const int clicksBefore = Playing(click);
        AnalyticsCapture capture;
        ui->SkipLevel();
        EXPECT_EQ(Playing(click), clicksBefore + 1) << "the skip clicks";
        EXPECT_EQ(Preferences::Level(), c.reported ? c.level + 1 : c.level);
        EXPECT_EQ(Preferences::LevelNumber(), 4);
        auto placements = Placements(capture);
        ASSERT_EQ(placements.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(placements[0]["params"], (nlohmann::ordered_json{{"SkipLevel", c.reported}}));
        }
        tw.Frames(1);
        EXPECT_EQ(builds, buildsBefore + 1) << "loading switch " << c.loadingSwitch;
        EXPECT_FALSE(ui->completePanel->activeSelf());
        EXPECT_FALSE(ui->loadingPanel->activeSelf());
    }
}

// The offer is the lowest locked skin, counting from 1: with 1 and 2 unlocked it is 3, with just 2
// unlocked it is 1, and with 1 to 7 unlocked there is none. Level 13 gets no offer even with
// nothing unlocked.
TEST_F(UIManagerTest, FlyButtonOffersTheFirstLockedSkinOnEveryThirdLevel) {
    struct Case {
        int level;
        std::vector<int> unlocked;
        int offered;  // 0: no offer
    };
    const Case cases[] = {
        {14, {}, 1}, {14, {1, 2}, 3}, {14, {1, 2, 3, 4, 5, 6, 7}, 0}, {13, {}, 0}, {17, {2}, 1},
    };
    for (const Case& c : cases) {
        // Starts the round on an empty store so that skins unlocked earlier do not count. It has
        // to come before the unlocks and the level are written.
        engine::PlayerPrefs::OpenInMemory();
        for (int skin : c.unlocked)
            Preferences::SetMarkerUnlock(skin);
        Preferences::SetLevel(c.level);
        engine::LogCapture log;
        ui->FlyActive();
        EXPECT_EQ(ui->flyBtn->activeSelf(), c.offered != 0) << c.level;
        EXPECT_EQ(log.Count("ColorActive"), c.offered != 0 ? 1 : 0);
        if (c.offered) {
            EXPECT_EQ(ui->index, c.offered);
            // The skin number indexes the sprites directly, with no shift by one.
            EXPECT_EQ(ui->flynbtn_sp->sprite(),
                      ui->skinShop->skinSprites[static_cast<std::size_t>(c.offered)]);
        }
        ui->flyBtn->SetActive(false);
    }
}

TEST_F(UIManagerTest, FlyButtonComesAfterTheRandomDelayAndGoesForGoodWhenAPanelOpens) {
    using Panel = Ref<GameObject> UIManager::*;
    // Pointers to members are used because each round reloads the screen. A reference to a panel
    // taken before the loop would belong to a destroyed screen.
    for (Panel panel : {&UIManager::settingsPanel, &UIManager::skinShopPanel, &UIManager::gallery,
                        &UIManager::megalvlUnlockPanel}) {
        Preferences::SetLevel(14);
        tw.world.scenes().RequestLoad(2);
        tw.Frames(1);
        // Resolved after the reload so that it names the panel of the current screen.
        GameObject& opened = *((*ui).*panel);
        // The random delay must end between 0.7 s and 1.05 s after the reload frame.
        tw.Seconds(0.7f);
        EXPECT_FALSE(ui->flyBtn->activeSelf());
        tw.Seconds(0.35f);
        // Asserted because the checks below expect a hidden button and would pass trivially if it
        // had never appeared.
        ASSERT_TRUE(ui->flyBtn->activeSelf());
        opened.SetActive(true);
        tw.Frames(1);
        EXPECT_FALSE(ui->flyBtn->activeSelf()) << opened.name();
        opened.SetActive(false);
        // Longer than the longest delay, so a timer started again by closing the panel would be
        // noticed.
        tw.Seconds(2.0f);
        EXPECT_FALSE(ui->flyBtn->activeSelf()) << opened.name();
    }
}

TEST_F(UIManagerTest, EarnedFlyingSkinIsSelectedUnlockedAndReportedOnce) {
    StartAdverts();
    GameObject::Create("AMAnalytics").AddComponent<AMAnalytics>();
    // The level's markers, each with its body and three skins under its pivot.
    auto& level = GameObject::Create("Level").AddComponent<LevelManager>();
    for (int m = 0; m < 2; ++m) {
        // The children and the pivot are all in place before EndBuild closes the build, so the
        // marker is complete by then.
        tw.world.BeginBuild();
        auto& object = GameObject::Create("Marker " + std::to_string(m));
        auto& pivot = GameObject::Create("Pivot", &object.transform());
        for (const char* part : {"Body", "Skin 0", "Skin 1", "Skin 2"})
            GameObject::Create(part, &pivot.transform());
        auto& marker = object.AddComponent<Marker>();
        marker.pivot = &pivot.transform();
        tw.world.EndBuild();
        level.markers.emplace_back(&marker);
    }
    Preferences::SetLevel(14);
    ui->FlyActive();
    ASSERT_EQ(ui->index, 1);
    AnalyticsCapture capture;
    ui->UnlockFly();
    EXPECT_FALSE(ui->flyBtn->activeSelf());
    for (const auto& marker : level.markers) {
        // The pivot has four children but the marker lists three, as the body is not among its
        // skins. The assertion also guards the indexing below.
        ASSERT_EQ(marker->markers.size(), 3u);
        EXPECT_FALSE(marker->markers[0]->activeSelf());
        EXPECT_TRUE(marker->markers[1]->activeSelf()) << "the flying skin is on every marker";
    }
    EXPECT_EQ(Preferences::MarkerSelectedIndex(), 1);
    EXPECT_EQ(Preferences::GetMarkerUnlock(1), 1);
    auto placements = Placements(capture);
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0]["params"], (nlohmann::ordered_json{{"FlyingSkin", ""}}));
    // Moves the selection away from 1, so that a second grant would show by putting it back.
    Preferences::SetMarkerSelectedIndex(0);
    ui->Reward_UnlockFly();  // already unlocked: nothing
    EXPECT_EQ(Preferences::MarkerSelectedIndex(), 0);
    EXPECT_EQ(Placements(capture).size(), 1u);
}

TEST_F(UIManagerTest, CaptionPictureHintAndObjectsToCheck) {
    ui->LevelNumberText(27);
    EXPECT_EQ(ui->levelNumberText->text(), "关卡 27");
    // Three pictures make 0 to 2 the valid indices. Index 1 is applied first, so 7 and -1 have a
    // known picture to leave in place.
    ui->levelSprites = uitest::SkinSprites(3);
    for (int index : {1, 7, -1})
        ui->SetLevelImage(index);
    EXPECT_EQ(ui->levelImage->sprite(), ui->levelSprites[1])
        << "indices outside the pictures leave it unchanged";
    ui->HoldTextObjectState(true);
    EXPECT_TRUE(ui->holdTextObject->activeSelf());
    EXPECT_TRUE(ui->AreObjectsInActive());
    // The result is true while both objects are inactive, and a single active one makes it false.
    ui->objectsToCheck = {Panel("a", false), Panel("b", false)};
    EXPECT_TRUE(ui->AreObjectsInActive());
    ui->objectsToCheck[1]->SetActive(true);
    EXPECT_FALSE(ui->AreObjectsInActive());
}

TEST_F(UIManagerTest, TickHidesItselfAndTheColourResetButtonRestartReloadsAndMagicLeaves) {
    HearSounds();
    ui->tickBtn->SetActive(true);
    ui->ColorResetbtn->SetActive(true);
    ui->TickBtnPressed();  // no level yet: only the buttons change
    EXPECT_EQ(Playing(done), 1);
    EXPECT_EQ(Playing(click), 0);
    EXPECT_FALSE(ui->tickBtn->activeSelf());
    EXPECT_FALSE(ui->ColorResetbtn->activeSelf());
    Preferences::SetLevel(20);
    ui->RestartScene();
    tw.Frames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(Preferences::Level(), 20);
    // The scene must be registered before it can be loaded. Its builder is empty because the test
    // looks only at the active scene's name.
    tw.world.scenes().Register(4, "GameMagic", [] {});
    ui->MagicModeOpen();
    tw.Frames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "GameMagic");
}

TEST_F(UIManagerTest, PrivacyLinkOpensTheConfiguredWebAddressOnly) {
    std::vector<std::string> opened;
    // The handler refers to a local vector, so it must not be called after the test; the fixture's
    // destructor removes it.
    engine::Application::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
    // The https address reaches the handler, while the file address is dropped without a call.
    for (const char* url : {"https://tracetint.example/privacy", "file:///etc/passwd"}) {
        GameSettings::Set({{"privacyPolicyUrl", url}});
        ui->PrivacyBtnFunc();
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://tracetint.example/privacy"});
}

}  // namespace
