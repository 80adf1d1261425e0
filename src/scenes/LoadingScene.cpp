#include "scenes/LoadingScene.h"

#include "content/ArtStyle.h"
#include "content/LoadingArt.h"
#include "content/MarkerArt.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "game/core/AdCaller.h"
#include "game/level/LoadingFiller.h"
#include "game/services/AMAnalytics.h"
#include "game/services/AdsIds.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/services/FallbackAds.h"
#include "game/services/ProgressionAnalyticsInitialize.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/TestIDs.h"
#include "game/services/UmpManager.h"

namespace scenes {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr Vector2 kDesignSize{1080.0f, 1920.0f};
constexpr float kFillTime = 3.0f;
constexpr Vector2 kTrackSize{760.0f, 64.0f};
constexpr float kFillInset = 10.0f;

RectTransform& Place(const std::string& name, engine::Transform& parent, Vector2 anchor, Vector2 size,
                     Vector2 position = {}) {
    auto& rect = static_cast<RectTransform&>(GameObject::Create<RectTransform>(name, &parent).transform());
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Image& Picture(RectTransform& rect, engine::SpritePtr sprite,
                       engine::Color color = engine::Color::white()) {
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

void Caption(RectTransform& rect, const std::string& text, int size, engine::Color color, bool bold) {
    auto& label = rect.gameObject().AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetFontStyle(bold ? engine::Text::FontStyle::Bold : engine::Text::FontStyle::Normal);
    label.SetRaycastTarget(false);
}

// Soft confetti behind the title, in the pictures' palette.
void Confetti(engine::Transform& parent) {
    struct Dot {
        Vector2 anchor;
        float size;
        engine::Color color;
    };
    const Dot dots[] = {
        {{0.12f, 0.86f}, 150, content::ArtStyle::coral}, {{0.86f, 0.80f}, 210, content::ArtStyle::sky},
        {{0.78f, 0.93f}, 90, content::ArtStyle::sunny},  {{0.13f, 0.53f}, 70, content::ArtStyle::mint},
        {{0.90f, 0.30f}, 120, content::ArtStyle::grape}, {{0.10f, 0.22f}, 180, content::ArtStyle::sunny},
        {{0.70f, 0.12f}, 80, content::ArtStyle::coral},  {{0.35f, 0.08f}, 110, content::ArtStyle::mint}};
    auto disc = content::LoadingArt::Disc(128);
    for (const Dot& dot : dots) {
        engine::Color color = dot.color;
        color.a = 0.28f;
        Picture(Place("Confetti", parent, dot.anchor, {dot.size, dot.size}), disc, color);
    }
}

// The marker of the first skin, standing on the bar with its tip where the fill ends.
RectTransform& Pen(engine::Transform& track) {
    content::MarkerSkinArt skin = content::MarkerArt().Skin(0);
    engine::SpritePtr nib = content::MarkerArt().Nib(content::NibPose::Right);
    constexpr float kScale = 1.15f;
    Vector2 size{skin.body->rect().width * kScale, skin.body->rect().height * kScale};
    RectTransform& pen = Place("Pen", track, {0.5f, 0.5f}, size, {-kTrackSize.x * 0.5f + kFillInset, 0.0f});
    pen.SetPivot(skin.body->pivot());
    pen.SetLocalEulerAngles({0.0f, 0.0f, -28.0f});
    Picture(pen, skin.body);
    for (const engine::SpritePtr& layer : {skin.tint, nib}) {
        RectTransform& part = Place("PenLayer", pen, {0.5f, 0.5f}, size);
        part.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        part.SetSizeDelta({});
        part.SetAnchoredPosition({});
        Picture(part, layer, content::ArtStyle::coral);
    }
    return pen;
}

// The visible loading screen: background, title, the bar with its pen, and the filler that runs them.
void BuildLoadingScreen() {
    GameObject& root = GameObject::Create<RectTransform>("LoadingCanvas");
    root.AddComponent<engine::Canvas>().SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(kDesignSize);
    scaler.SetMatchWidthOrHeight(0.5f);
    RectTransform& background = Place("Background", root.transform(), {0.5f, 0.5f}, {});
    background.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    Picture(background, nullptr, {0.957f, 0.945f, 0.980f});
    Confetti(background);
    Caption(Place("Title", background, {0.5f, 0.62f}, {1000, 200}), "Tracetint", 150, content::ArtStyle::ink,
            true);
    Caption(Place("Tagline", background, {0.5f, 0.62f}, {1000, 80}, {0, -140}),
            "trace the lines, colour the picture", 46, content::ArtStyle::slate, false);
    RectTransform& track = Place("Bar", background, {0.5f, 0.36f}, kTrackSize);
    Picture(track,
            content::LoadingArt::Track(static_cast<int>(kTrackSize.x), static_cast<int>(kTrackSize.y)));
    Vector2 fillSize{kTrackSize.x - 2 * kFillInset, kTrackSize.y - 2.6f * kFillInset};
    engine::Image& fill =
        Picture(Place("Fill", track, {0.5f, 0.5f}, fillSize, {0.0f, kFillInset * 0.3f}),
                content::LoadingArt::Fill(static_cast<int>(fillSize.x), static_cast<int>(fillSize.y)));
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill.SetFillOrigin(engine::Image::Left);
    fill.SetFillAmount(0.0f);
    RectTransform& pen = Pen(track);
    Caption(Place("Hint", background, {0.5f, 0.36f}, {800, 70}, {0, -90}), "Loading...", 40,
            content::ArtStyle::slate, false);

    auto& filler = root.AddComponent<game::LoadingFiller>();
    filler.fillTime = kFillTime;
    filler.fillImg = &fill;
    filler.pen = &pen;
    filler.finalX = kTrackSize.x * 0.5f - kFillInset;
}

}  // namespace

void BuildLoadingScene() {
    GameObject::Create("AdsIds").AddComponent<game::AdsIds>();
    GameObject::Create("AMAnalytics").AddComponent<game::AMAnalytics>();
    GameObject::Create("Analytics").AddComponent<game::Analytics>();
    GameObject::Create("ProgressionAnalytics").AddComponent<game::ProgressionAnalyticsInitialize>();
    GameObject::Create("AdCaller").AddComponent<game::AdCaller>();
    GameObject::Create("RemoteConfigManager").AddComponent<game::RemoteConfigManager>();
    GameObject::Create("AdsManager").AddComponent<game::AdsManager>();
    // The fallback network and the consent form keep working after the loading screen. The
    // fallback object wakes only once TestIDs knows which object to adjust.
    GameObject& fallback = GameObject::Create("FallbackAds");
    fallback.SetActive(false);
    auto& fallbackAds = fallback.AddComponent<game::FallbackAds>();
    fallback.AddComponent<game::TestIDs>().fallbackAds = &fallbackAds;
    engine::DontDestroyOnLoad(fallback);
    fallback.SetActive(true);
    GameObject& consent = GameObject::Create("UmpManager");
    consent.AddComponent<game::UmpManager>();
    engine::DontDestroyOnLoad(consent);
    BuildLoadingScreen();
}

}  // namespace scenes
