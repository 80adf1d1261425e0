/*
 * Builds the game screen inside a small world and drives it through its buttons and the back key.
 * The fixture registers the screen as scene 2 with a builder that counts its runs, so a test can
 * tell a reloaded level from an unchanged one by that count. The first test checks the
 * controller's links one by one, and the others rely on them to reach panels, the skin shop and
 * the rating prompt. What a press stores is read back from the preferences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneSearch.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "game/core/GameSettings.h"
#include "game/core/Preferences.h"
#include "game/services/AdsManager.h"
#include "game/services/RewardedVideoAdCaller.h"
#include "game/ui/RateUsPanel.h"
#include "game/ui/ScreenFixture.h"
#include "game/ui/SettingsManager.h"
#include "game/ui/SkinButton.h"
#include "game/ui/SkinShop.h"
#include "game/ui/UIManager.h"
#include "scenes/GameScreen.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Ref;
using engine::Transform;

namespace {

using scenetest::FindNamed;

struct GameScreenTest : ::testing::Test {
    GameScreenTest() {
        // Each load runs this again and points ui at the new controller, so after a reload the
        // tests read the current screen through the same member.
        tw.world.scenes().Register(2, "Game", [this] {
            ++builds;
            ui = &scenes::BuildGameScreen();
        });
        tw.world.scenes().RequestLoad(2);
        tw.world.LoadPendingScene();
        tw.Frames(1);
    }

    // Presses the button of that name under the screen's panels (or the rating prompt).
    void Press(const std::string& name, const Transform* under = nullptr) {
        // With a parent given, only the root that is or holds it is searched, and only below that
        // parent. Without one, the first root with a match wins. The button need not be active, so
        // a hidden one can be pressed as well.
        Transform* found = nullptr;
        for (GameObject* root : tw.world.RootObjects()) {
            if (under && &root->transform() != under && !under->IsChildOf(root->transform()))
                continue;
            found = FindNamed(under ? *under : root->transform(), name);
            if (found)
                break;
        }
        ASSERT_NE(found, nullptr) << name;
        auto* button = found->gameObject().GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->onClick.Invoke();
    }

    ~GameScreenTest() override {
        // The handler set by a test captures one of its local variables by reference, so it must
        // be gone before another test opens an address. The settings are static too and are put
        // back to empty.
        engine::Application::SetUrlHandler({});
        game::GameSettings::Set({});
    }

    testsupport::TestWorld tw;
    Ref<game::UIManager> ui;
    // It is 1 once the constructor has finished, and each further load adds one.
    int builds = 0;
};

// Each link reaches the piece the controller drives, not just some object.
TEST_F(GameScreenTest, TheControllerIsLinkedToEveryPieceOfTheScreen) {
    ASSERT_TRUE(ui);
    struct Link {
        // Points at the controller's own field and not at a copy, so the table checks exactly what
        // the controller will use.
        const Ref<GameObject>* object;
        const char* name;
        bool shown;
    };
    // The last column is the state right after the build: the main panel is the one piece that
    // starts visible.
    const Link links[] = {
        {&ui->uiPanel, "UI Panel", true},
        {&ui->completePanel, "Complete Panel", false},
        {&ui->flasheffect, "Flash", false},
        {&ui->particles, "Particles", false},
        {&ui->tickBtn, "Tick", false},
        {&ui->ColorResetbtn, "Colour Reset", false},
        {&ui->holdTextObject, "Hold To Draw", false},
        {&ui->loadingPanel, "Loading Panel", false},
        {&ui->settingsPanel, "Settings Panel", false},
        {&ui->skinShopPanel, "Skin Shop Panel", false},
        {&ui->flyBtn, "Fly Button", false},
    };
    for (const Link& link : links) {
        ASSERT_TRUE(*link.object) << link.name;
        EXPECT_EQ((*link.object)->name(), link.name);
        EXPECT_EQ((*link.object)->activeSelf(), link.shown) << link.name;
    }
    // An unset link gives an empty name, so it shows up as a failed comparison and not as a null
    // access.
    auto on = [](const auto& component) {
        return component ? component->gameObject().name() : std::string();
    };
    EXPECT_EQ(on(ui->sp), "Ribbon");
    // A name alone could belong to an object elsewhere on the screen, so the parent panel is
    // checked too.
    EXPECT_TRUE(ui->sp->transform().IsChildOf(ui->completePanel->transform()));
    EXPECT_EQ(on(ui->levelNumberText), "Level Number");
    EXPECT_EQ(on(ui->levelImage), "Picture");
    EXPECT_TRUE(ui->levelImage->transform().IsChildOf(ui->uiPanel->transform()));
    EXPECT_EQ(on(ui->flynbtn_sp), "Skin");
    EXPECT_TRUE(ui->flynbtn_sp->transform().IsChildOf(ui->flyBtn->transform()));
    EXPECT_EQ(ui->skinShop->gameObject().name(), "Skin Shop Panel");
    ASSERT_TRUE(ui->rateUsPanel);
    EXPECT_EQ(game::RateUsPanel::inst.get(), ui->rateUsPanel.get());
    EXPECT_EQ(ui->skinShop->skinSprites.size(), 8u);
    EXPECT_EQ(ui->levelNumberText->text(), "关卡 1");
}

TEST_F(GameScreenTest, PanelButtonsOpenAndCloseTheirPanels) {
    Press("Settings");
    EXPECT_TRUE(ui->settingsPanel->activeSelf());
    // More than one panel has a button named "Close", so the search has to be limited to the panel
    // being closed.
    Press("Close", &ui->settingsPanel->transform());
    EXPECT_FALSE(ui->settingsPanel->activeSelf());
    Press("Skin Shop");
    EXPECT_TRUE(ui->skinShopPanel->activeSelf());
    Press("Close", &ui->skinShopPanel->transform());
    EXPECT_FALSE(ui->skinShopPanel->activeSelf());
}

TEST_F(GameScreenTest, SettingsTogglesFlipTheStoredSwitches) {
    Press("Settings");
    tw.Frames(1);
    Press("Music");
    Press("Vibration");
    EXPECT_EQ(game::Preferences::MusicState(), 0);
    EXPECT_EQ(game::Preferences::VibrateState(), 0);
    // Sound is not pressed and must keep its value of 1, which shows that the switches are stored
    // independently.
    EXPECT_EQ(game::Preferences::SoundState(), 1);
}

TEST_F(GameScreenTest, ScreenButtonsReachTheController) {
    // Level and LevelNumber are separate values: although the level is set to 20, the number shown
    // to the player goes from 1 to 2 with Next.
    game::Preferences::SetLevel(20);
    Press("Next");
    EXPECT_EQ(game::Preferences::LevelNumber(), 2);
    tw.Frames(1);
    // Next and Restart only ask for a load; the frame after the press carries it out, which is why
    // the count is read after it.
    EXPECT_EQ(builds, 2);
    Press("Restart");
    tw.Frames(1);
    EXPECT_EQ(builds, 3);
    // The tick starts hidden, so it is shown by hand to give the press something to hide.
    ui->tickBtn->SetActive(true);
    Press("Tick");
    EXPECT_FALSE(ui->tickBtn->activeSelf());
    std::vector<std::string> opened;
    engine::Application::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
    // The address is set after the screen was built, so the button has to look it up when pressed
    // and not when created. The handler above collects it in place of opening a browser.
    game::GameSettings::Set({{"privacyPolicyUrl", "https://tracetint.example/privacy"}});
    Press("Privacy");
    EXPECT_EQ(opened, std::vector<std::string>{"https://tracetint.example/privacy"});
}

TEST_F(GameScreenTest, TheRatingPromptIsMadeOnceAndItsStarsAnswerIt) {
    // The prompt has to outlive the scene load: the rebuilt screen must link to this same object
    // and not make a second one.
    Ref<game::RateUsPanel> first = ui->rateUsPanel;
    tw.world.scenes().RequestLoad(2);
    tw.Frames(1);
    EXPECT_EQ(ui->rateUsPanel.get(), first.get());
    int prompts = 0;
    for (GameObject* root : tw.world.RootObjects())
        prompts += root->GetComponent<game::RateUsPanel>() ? 1 : 0;
    EXPECT_EQ(prompts, 1);
    // Star 5 is pressed below the prompt itself, which is a root of its own and not part of the
    // screen's panels. The answer is stored under "RateUs", so it lasts beyond this object.
    first->CheckRateusPanel();
    Press("Star 5", &first->transform());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RateUs"), 1);
    EXPECT_TRUE(first->reviewManager->activeSelf());
    EXPECT_EQ(first->starImages.size(), 5u);
}

TEST_F(GameScreenTest, SkinButtonsCarryTheAdvertOverlayAsTheirFourthChild) {
    Press("Skin Shop");
    tw.Frames(2);
    ASSERT_EQ(ui->skinShop->buttons.size(), 8u);
    for (const auto& button : ui->skinShop->buttons) {
        // Guards the access to child 3 below, which needs at least four children.
        ASSERT_GT(button->transform().childCount(), 3);
        // The overlay is found by its position among the children, so inserting a child before it
        // in the template would break this link.
        EXPECT_EQ(&button->transform().GetChild(3)->gameObject(), button->adBtn.get());
    }
    EXPECT_TRUE(ui->skinShop->buttons[0]->selectedImg->activeSelf());
    // Selecting a skin has to move the highlight: the new one is shown, the old one hidden, and
    // the index stored.
    ui->skinShop->buttons[3]->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(ui->skinShop->buttons[3]->selectedImg->activeSelf());
    EXPECT_FALSE(ui->skinShop->buttons[0]->selectedImg->activeSelf());
    EXPECT_EQ(game::Preferences::MarkerSelectedIndex(), 3);
}

// The shop's advert skins open for a rewarded advert through their overlay; the others never offer one.
TEST_F(GameScreenTest, AdvertSkinsUnlockAndSelectThroughTheirOverlay) {
    // The unlock is checked straight after the press with no frame between, so adverts have to
    // finish at once while this scope is alive.
    uitest::InstantAdvertsScope adverts;
    GameObject::Create("AdsManager").AddComponent<game::AdsManager>();
    Press("Skin Shop");
    tw.Frames(2);
    std::vector<int> offered;
    for (const auto& button : ui->skinShop->buttons) {
        // The advert component marks the skins that are offered this way. The index collected here
        // is used below as a place in the button list, so the two have to agree.
        if (button->GetComponent<game::RewardedVideoAdCaller>())
            offered.push_back(button->index);
    }
    ASSERT_FALSE(offered.empty()) << "the shop has skins for an advert";
    EXPECT_LT(offered.size(), ui->skinShop->buttons.size());
    for (int skin : offered) {
        const auto& button = ui->skinShop->buttons[static_cast<std::size_t>(skin)];
        // Reading the locked state first proves that the press on the overlay is what unlocks the
        // skin.
        EXPECT_EQ(game::Preferences::GetMarkerUnlock(skin), 0) << skin;
        button->adBtn->GetComponent<engine::Button>()->onClick.Invoke();
        EXPECT_EQ(game::Preferences::GetMarkerUnlock(skin), 1) << skin;
        EXPECT_EQ(game::Preferences::MarkerSelectedIndex(), skin);
        EXPECT_TRUE(button->selectedImg->activeSelf()) << skin;
    }
    // One advert is shown for each offered skin, so a press that showed two, or unlocked without
    // one, would be noticed.
    EXPECT_EQ(adverts.adverts->shows, static_cast<int>(offered.size()));
}

TEST_F(GameScreenTest, TheLockBadgeSitsOnItsPaletteButton) {
    GameObject& swatch = GameObject::Create<engine::RectTransform>("Swatch");
    GameObject* badge = engine::Instantiate(ui->lockObj, &swatch.transform());
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->transform().parent(), &swatch.transform());
    EXPECT_NE(badge->GetComponent<engine::Image>(), nullptr);
}

TEST_F(GameScreenTest, TheBackKeyClosesTheTopmostOpenPanelAndOtherwiseDoesNothing) {
    // A queued key is taken up by the next frame, so nothing has changed before that frame has
    // run.
    const auto back = [this] {
        engine::Input::QueueBack();
        tw.Frames(1);
    };
    back();
    EXPECT_TRUE(ui->uiPanel->activeSelf());
    EXPECT_EQ(builds, 1) << "nothing open: the level stays";

    Press("Settings");
    // With the prompt opened over the settings, the first back closes only the prompt and the
    // second closes the settings: one layer for each press.
    ui->rateUsPanel->rateusPanel->SetActive(true);
    back();
    EXPECT_FALSE(ui->rateUsPanel->rateusPanel->activeSelf()) << "the prompt draws over the panels";
    EXPECT_TRUE(ui->settingsPanel->activeSelf());
    back();
    EXPECT_FALSE(ui->settingsPanel->activeSelf());

    // Side panels opened from the screen, by their openers.
    const std::pair<const char*, const char*> sidePanels[] = {{"Skin Shop", "Skin Shop Panel"},
                                                              {"Magic Gallery", "Magic Gallery Panel"},
                                                              {"Flags", "Flag Selection"}};
    for (const auto& [opener, name] : sidePanels) {
        // The opener is searched below the main panel, so that a button of the same name on
        // another panel is not pressed in its place.
        Press(opener, &ui->uiPanel->transform());
        Transform* panel = nullptr;
        for (GameObject* root : tw.world.RootObjects())
            if (!panel)
                panel = FindNamed(root->transform(), name);
        ASSERT_NE(panel, nullptr) << name;
        ASSERT_TRUE(panel->gameObject().activeSelf()) << name;
        back();
        EXPECT_FALSE(panel->gameObject().activeSelf()) << name;
    }
    // None of the back presses may have reloaded or left the level.
    EXPECT_EQ(builds, 1);
}

}  // namespace
