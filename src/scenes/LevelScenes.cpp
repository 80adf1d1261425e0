#include "scenes/LevelScenes.h"

#include "content/ArtStyle.h"
#include "content/IconArt.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/core/AdCaller.h"
#include "game/level/LevelLoader.h"
#include "game/modes/MaskLevelLoader.h"
#include "game/modes/MaskUIManager.h"
#include "game/ui/RateUsPanel.h"
#include "game/ui/UIManager.h"
#include "scenes/GameScreen.h"
#include "scenes/LevelScreenBasics.h"
#include "scenes/ScreenArt.h"
#include "scenes/templates/LevelTable.h"
#include "scenes/templates/MainLevelTemplate.h"
#include "scenes/templates/MaskLevelTemplate.h"

namespace scenes {

using engine::GameObject;

namespace {

// Every screen where cards scratch needs the flag carrier.
void AddAdCaller() { GameObject::Create("AdCaller").AddComponent<game::AdCaller>(); }

// The invitation to the flag levels: a card over the dimmed screen. Until the flag selection exists
// both of its buttons just close it, which records it as seen.
GameObject& BuildFlagPopup(engine::Canvas& canvas, game::MaskUIManager& ui) {
    const engine::Vector2 cardSize{820.0f, 760.0f};
    auto place = [](GameObject& object, engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 at,
                    engine::Vector2 size) {
        auto& rect = static_cast<engine::RectTransform&>(object.transform());
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
    };
    const engine::Vector2 middle{0.5f, 0.5f};
    GameObject& popup = GameObject::Create<engine::RectTransform>("Flag Popup", &canvas.transform());
    place(popup, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
    popup.AddComponent<engine::Image>().SetColor({0.12f, 0.10f, 0.18f, 0.55f});

    GameObject& card = GameObject::Create<engine::RectTransform>("Card", &popup.transform());
    place(card, middle, middle, {}, cardSize);
    card.AddComponent<engine::Image>().SetSprite(ScreenArt::Card(820, 760, 56.0f, content::ArtStyle::paper));
    auto label = [&place, middle](GameObject& parent, const char* caption, float y, int size, engine::Color color) {
        GameObject& object = GameObject::Create<engine::RectTransform>(caption, &parent.transform());
        place(object, middle, middle, {0.0f, y}, {720.0f, 140.0f});
        auto& text = object.AddComponent<engine::Text>();
        text.SetText(caption);
        text.SetFontSize(size);
        text.SetColor(color);
        text.SetFontStyle(size >= 64 ? engine::Text::FontStyle::Bold : engine::Text::FontStyle::Normal);
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        text.SetRaycastTarget(false);
    };
    label(card, "国旗关卡", 220.0f, 80, content::ArtStyle::ink);
    label(card, "描线涂色，画出各国国旗！", 40.0f, 46, content::ArtStyle::ink);
    auto close = [target = engine::Ref<game::MaskUIManager>(ui)] {
        if (!target) return;
        target->PlayClick();
        target->FlagPopup(false);
    };
    GameObject& ok = GameObject::Create<engine::RectTransform>("OK", &card.transform());
    place(ok, middle, middle, {0.0f, -220.0f}, {460.0f, 150.0f});
    auto& okFace = ok.AddComponent<engine::Image>();
    okFace.SetSprite(ScreenArt::Pill(460, 150, content::ArtStyle::mint));
    auto& okButton = ok.AddComponent<engine::Button>();
    okButton.SetTargetGraphic(&okFace);
    okButton.onClick.Add(close);
    label(ok, "好的", 6.0f, 64, content::ArtStyle::paper);
    GameObject& cross = GameObject::Create<engine::RectTransform>("Close", &card.transform());
    place(cross, middle, middle, {cardSize.x / 2.0f - 70.0f, cardSize.y / 2.0f - 70.0f}, {110.0f, 110.0f});
    auto& crossFace = cross.AddComponent<engine::Image>();
    crossFace.SetSprite(content::IconArt::Draw(content::Icon::Close, 110));
    auto& crossButton = cross.AddComponent<engine::Button>();
    crossButton.SetTargetGraphic(&crossFace);
    crossButton.onClick.Add(close);
    popup.SetActive(false);
    return popup;
}

}  // namespace

void BuildGameMaskScene() {
    BuildLevelScreenBasics();
    LevelScreen screen = BuildLevelScreen();
    auto& ui = GameObject::Create("MaskUIManager").AddComponent<game::MaskUIManager>();
    BindLevelScreen(screen, ui);
    ui.levelSprites = LevelThumbnails("mask");
    ui.flagPopup = &BuildFlagPopup(*screen.canvas, ui);
    // The loader comes after the screen controller, which it hands the level count, pictures and level.
    GameObject::Create("MaskLevelLoader").AddComponent<game::MaskLevelLoader>().levels = MaskLevelTable();
}

void BuildGameScene() {
    BuildLevelScreenBasics();
    BuildGameScreen().levelSprites = LevelThumbnails("main");
    // The loader comes after the screen controller, which it hands the level count on creation.
    auto& loader = GameObject::Create("LevelLoader").AddComponent<game::LevelLoader>();
    loader.levels = LevelTableReferences("main", MainLevelTemplate);
}

void BuildMegaGameScene() { AddAdCaller(); }
void BuildGameMagicScene() { AddAdCaller(); }
void BuildFlagGameScene() { AddAdCaller(); }

}  // namespace scenes
