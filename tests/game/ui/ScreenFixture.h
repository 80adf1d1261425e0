#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "game/core/Preferences.h"
#include "game/services/AdsManager.h"
#include "game/services/LocalMediationNetwork.h"
#include "game/services/MediationAdNetwork.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/Services.h"
#include "game/ui/RateUsPanel.h"
#include "game/ui/SkinButton.h"
#include "game/ui/SkinShop.h"
#include "game/ui/UIManager.h"
#include "support/TestWorld.h"

namespace uitest {

// An advert network whose adverts are always ready and pay out the moment they are shown.
class InstantAdverts : public game::MediationAdNetwork {
  public:
    void SetSdkKey(const std::string&) override {}
    void Initialise() override { initialised.Invoke(); }
    void LoadRewarded(const std::string&) override {}
    bool IsRewardedReady(const std::string&) const override { return true; }
    // The reward is raised inside this call, before it returns, so a listener has to be attached
    // before the advert is shown. The counter goes up first, so a listener that reads it already
    // sees this showing.
    void ShowRewarded(const std::string&) override {
        ++shows;
        rewardReceived.Invoke(Reward{}, AdInfo{});
    }
    void SetMuted(bool muted) override { muted_ = muted; }
    bool muted() const override { return muted_; }
    int shows = 0;

  private:
    bool muted_ = false;
};

// Only the advert network goes back: the placement analytics handle is kept for the whole process.
inline void RestoreAdverts() {
    game::Services::Install(std::make_shared<game::LocalMediationNetwork>(game::LocalAdMode::Fill));
}

// Instant adverts for as long as it lives; the local network comes back however the test ends.
struct InstantAdvertsScope {
    // The member initialiser for adverts runs before this body although the member is declared
    // last, so the pointer installed here is set.
    InstantAdvertsScope() { game::Services::Install(adverts); }
    ~InstantAdvertsScope() { RestoreAdverts(); }
    // A copy would restore the local network when it was destroyed, while the first scope was
    // still meant to be in force.
    InstantAdvertsScope(const InstantAdvertsScope&) = delete;
    InstantAdvertsScope& operator=(const InstantAdvertsScope&) = delete;
    std::shared_ptr<InstantAdverts> adverts = std::make_shared<InstantAdverts>();
};

// Each call makes a separate sprite object, so a test can tell skins apart by comparing pointers,
// whatever the picture holds.
inline engine::SpritePtr TinySprite(const std::string& name) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2));
    sprite->name = name;
    return sprite;
}

inline std::vector<engine::SpritePtr> SkinSprites(int count) {
    std::vector<engine::SpritePtr> sprites;
    for (int i = 0; i < count; ++i)
        sprites.push_back(TinySprite("skin " + std::to_string(i)));
    return sprites;
}

// A skin button laid out as the shop expects: highlight, picture, frame, then the advert overlay
// as the fourth child.
inline engine::Template SkinButtonTemplate() {
    return engine::Template("Skin Button", [](engine::Transform* parent) -> engine::GameObject& {
        auto& root = engine::GameObject::Create("Skin Button", parent);
        auto& button = root.AddComponent<game::SkinButton>();
        auto& selected = engine::GameObject::Create("Selected", &root.transform());
        selected.SetActive(false);
        button.selectedImg = &selected;
        button.itemImage =
            &engine::GameObject::Create("Item", &root.transform()).AddComponent<engine::Image>();
        // The frame is linked to no field of the button. It takes the third place, which puts the
        // advert overlay at child index 3.
        engine::GameObject::Create("Frame", &root.transform());
        auto& overlay = engine::GameObject::Create("Advert", &root.transform());
        // The overlay carries its own Button, and tests reach its click event through adBtn.
        overlay.AddComponent<engine::Button>();
        overlay.SetActive(false);
        button.adBtn = &overlay;
        return root;
    });
}

// A "Game" scene with the screen controller and every panel it drives, reloaded by the scene manager
// like the real one; the rating prompt survives the reloads.
struct GameScreenFixture {
    // The order matters: the adverts and the static config flags are set before the scene is
    // built, and Register must come before RequestLoad. LoadPendingScene carries the load out
    // here, so the constructor returns with ui set and builds at 1.
    explicit GameScreenFixture(int levelCount = 40) : levelCount(levelCount) {
        game::Services::Install(adverts);
        game::RemoteConfigManager::useLoadingOnNext = false;
        game::RemoteConfigManager::usePopup = true;
        // The callback holds this pointer and is used again on each reload, so the fixture has to
        // stay at the same address while its world lives.
        tw.world.scenes().Register(2, "Game", [this] { Build(); });
        tw.world.scenes().RequestLoad(2);
        tw.world.LoadPendingScene();
    }
    // This body runs before the members are destroyed, so the network is swapped while the test
    // world still exists.
    ~GameScreenFixture() { RestoreAdverts(); }

    // Parents the new object to the controller, so ui must already point at the current scene's
    // UIManager when this is called.
    engine::Ref<engine::GameObject> Panel(const char* name, bool active) {
        auto& object = engine::GameObject::Create(name, &ui->transform());
        object.SetActive(active);
        return &object;
    }

    // Runs once per load of the scene. The count lets a test tell a reload from a screen that
    // merely changed its panels.
    void Build() {
        ++builds;
        auto& root = engine::GameObject::Create("UIManager");
        ui = &root.AddComponent<game::UIManager>();
        ui->levelCount = levelCount;
        ui->uiPanel = Panel("UI", true);
        // The panel has to exist before the next line can add an Image to it. The fly button below
        // follows the same order.
        ui->completePanel = Panel("Complete", false);
        ui->sp = &ui->completePanel->AddComponent<engine::Image>();
        ui->_color = {0.2f, 0.6f, 0.9f, 1.0f};
        ui->flasheffect = Panel("Flash", false);
        ui->particles = Panel("Particles", false);
        ui->loadingPanel = Panel("Loading", false);
        ui->tickBtn = Panel("Tick", false);
        ui->ColorResetbtn = Panel("ColorReset", false);
        ui->holdTextObject = Panel("Hold", false);
        ui->settingsPanel = Panel("Settings", false);
        ui->gallery = Panel("Gallery", false);
        ui->megalvlUnlockPanel = Panel("MegaUnlock", false);
        ui->flyBtn = Panel("Fly", false);
        ui->flynbtn_sp = &ui->flyBtn->AddComponent<engine::Image>();
        ui->levelNumberText = &Panel("Caption", true)->AddComponent<engine::Text>();
        ui->levelImage = &Panel("Picture", true)->AddComponent<engine::Image>();
        ui->skinShopPanel = Panel("Skin Shop", false);
        // The panel is already inactive when the shop is added, so sprites, content and template
        // are filled in before a test opens it. The panel's own transform serves as the content
        // parent, so generated buttons become its direct children.
        auto& shop = ui->skinShopPanel->AddComponent<game::SkinShop>();
        shop.skinSprites = SkinSprites(8);
        shop.content = &ui->skinShopPanel->transform();
        shop.buttonTemplate = SkinButtonTemplate();
        ui->skinShop = &shop;
        // Made once; it registers when the scene wakes, so the first screen links it directly.
        if (!prompt) {
            auto& promptRoot = engine::GameObject::Create("Rate Us");
            prompt = &promptRoot.AddComponent<game::RateUsPanel>();
            auto& panel = engine::GameObject::Create("Prompt", &promptRoot.transform());
            panel.SetActive(false);
            prompt->rateusPanel = &panel;
        }
        ui->rateUsPanel = prompt;
    }

    // The constructor does not call this, so a test that needs the adverts manager asks for it.
    // The two frames give the new component time to start against the network installed earlier.
    void StartAdverts() {
        engine::GameObject::Create("AdsManager").AddComponent<game::AdsManager>();
        tw.Frames(2);
    }

    int levelCount;
    // Members are destroyed in reverse order, so the references to ui and prompt are released
    // before the world that holds their objects.
    testsupport::TestWorld tw;
    std::shared_ptr<InstantAdverts> adverts = std::make_shared<InstantAdverts>();
    engine::Ref<game::UIManager> ui;
    engine::Ref<game::RateUsPanel> prompt;
    int builds = 0;
};

}  // namespace uitest
