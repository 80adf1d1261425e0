#include <gtest/gtest.h>

#include <string>
#include <vector>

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
#include "game/ui/RateUsPanel.h"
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

Transform* FindNamed(const Transform& root, const std::string& name) {
    for (Transform* child : root.children()) {
        if (child->gameObject().name() == name)
            return child;
        if (Transform* found = FindNamed(*child, name))
            return found;
    }
    return nullptr;
}

struct GameScreenTest : ::testing::Test {
    GameScreenTest() {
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

    testsupport::TestWorld tw;
    Ref<game::UIManager> ui;
    int builds = 0;
};

TEST_F(GameScreenTest, TheControllerIsLinkedToEveryPieceOfTheScreen) {
    ASSERT_TRUE(ui);
    for (const auto* object : {&ui->uiPanel, &ui->completePanel, &ui->flasheffect, &ui->particles,
                               &ui->tickBtn, &ui->ColorResetbtn, &ui->holdTextObject, &ui->loadingPanel,
                               &ui->settingsPanel, &ui->skinShopPanel, &ui->flyBtn}) {
        EXPECT_TRUE(*object);
    }
    EXPECT_TRUE(ui->sp && ui->levelNumberText && ui->levelImage && ui->flynbtn_sp && ui->rateUsPanel &&
                ui->skinShop);
    EXPECT_TRUE(ui->lockObj);
    EXPECT_EQ(ui->skinShop->skinSprites.size(), 8u);
    EXPECT_EQ(ui->levelNumberText->text(), "关卡 1");
    for (const auto* hidden :
         {&ui->completePanel, &ui->flasheffect, &ui->particles, &ui->tickBtn, &ui->ColorResetbtn,
          &ui->loadingPanel, &ui->settingsPanel, &ui->skinShopPanel, &ui->flyBtn}) {
        EXPECT_FALSE((*hidden)->activeSelf()) << (*hidden)->name();
    }
    EXPECT_TRUE(ui->uiPanel->activeSelf());
}

TEST_F(GameScreenTest, PanelButtonsOpenAndCloseTheirPanels) {
    Press("Settings");
    EXPECT_TRUE(ui->settingsPanel->activeSelf());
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
    EXPECT_EQ(game::Preferences::SoundState(), 1);
}

TEST_F(GameScreenTest, ScreenButtonsReachTheController) {
    game::Preferences::SetLevel(20);
    Press("Next");
    EXPECT_EQ(game::Preferences::LevelNumber(), 2);
    tw.Frames(1);
    EXPECT_EQ(builds, 2);
    Press("Restart");
    tw.Frames(1);
    EXPECT_EQ(builds, 3);
    ui->tickBtn->SetActive(true);
    Press("Tick");
    EXPECT_FALSE(ui->tickBtn->activeSelf());
    std::vector<std::string> opened;
    engine::Application::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
    game::GameSettings::Set({{"privacyPolicyUrl", "https://tracetint.example/privacy"}});
    Press("Privacy");
    engine::Application::SetUrlHandler({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://tracetint.example/privacy"});
}

TEST_F(GameScreenTest, TheRatingPromptIsMadeOnceAndItsStarsAnswerIt) {
    Ref<game::RateUsPanel> first = ui->rateUsPanel;
    tw.world.scenes().RequestLoad(2);
    tw.Frames(1);
    EXPECT_EQ(ui->rateUsPanel.get(), first.get());
    int prompts = 0;
    for (GameObject* root : tw.world.RootObjects())
        prompts += root->GetComponent<game::RateUsPanel>() ? 1 : 0;
    EXPECT_EQ(prompts, 1);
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
        ASSERT_GT(button->transform().childCount(), game::SkinShop::kOverlayChild);
        EXPECT_EQ(&button->transform().GetChild(game::SkinShop::kOverlayChild)->gameObject(),
                  button->adBtn.get());
    }
    EXPECT_TRUE(ui->skinShop->buttons[0]->selectedImg->activeSelf());
    ui->skinShop->buttons[3]->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(ui->skinShop->buttons[3]->selectedImg->activeSelf());
    EXPECT_FALSE(ui->skinShop->buttons[0]->selectedImg->activeSelf());
    EXPECT_EQ(game::Preferences::MarkerSelectedIndex(), 3);
}

TEST_F(GameScreenTest, TheLockBadgeSitsOnItsPaletteButton) {
    GameObject& swatch = GameObject::Create<engine::RectTransform>("Swatch");
    GameObject* badge = engine::Instantiate(ui->lockObj, &swatch.transform());
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->transform().parent(), &swatch.transform());
    EXPECT_NE(badge->GetComponent<engine::Image>(), nullptr);
}

}  // namespace

namespace {

TEST_F(GameScreenTest, TheBackKeyClosesTheTopmostOpenPanelAndOtherwiseDoesNothing) {
    const auto back = [this] {
        engine::Input::QueueBack();
        tw.Frames(1);
    };
    back();
    EXPECT_TRUE(ui->uiPanel->activeSelf());
    EXPECT_EQ(builds, 1) << "nothing open: the level stays";

    Press("Settings");
    ui->rateUsPanel->rateusPanel->SetActive(true);
    back();
    EXPECT_FALSE(ui->rateUsPanel->rateusPanel->activeSelf()) << "the prompt draws over the panels";
    EXPECT_TRUE(ui->settingsPanel->activeSelf());
    back();
    EXPECT_FALSE(ui->settingsPanel->activeSelf());

    Press("Skin Shop");
    back();
    EXPECT_FALSE(ui->skinShopPanel->activeSelf());
    EXPECT_EQ(builds, 1);
}

}  // namespace
