/*
 * Builds the service objects and then the loading screen that is shown while the game starts. The
 * bar is made of a track, a fill image, an end cap and a pen, whose positions are all derived from
 * the track size and the inset. LoadingFiller sits on the canvas root and holds the fill and the
 * pen, while FillEndCap sits on the track and holds the fill and the cap. Preparation of the level
 * screens is started last, once the loading screen has been built.
 */
#include "scenes/LoadingScene.h"

#include "content/ArtStyle.h"
#include "content/LoadingArt.h"
#include "content/MarkerArt.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"
#include "engine/World.h"
#include "game/core/AdCaller.h"
#include "game/core/Strings.h"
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
#include "game/ui/FillEndCap.h"
#include "scenes/GameScreen.h"
#include "scenes/StartupPreparation.h"

namespace scenes {

using engine::GameObject;
using engine::RectTransform;
using engine::UiBuilder;
using engine::Vector2;
using Place = UiBuilder::Place;

namespace {

constexpr Vector2 kDesignSize{1080.0f, 1920.0f};
constexpr float kFillTime = 3.0f;
constexpr Vector2 kTrackSize{760.0f, 64.0f};
constexpr float kFillInset = 10.0f;

// Soft confetti behind the title, in the pictures' palette.
void Confetti(engine::Transform& parent) {
    // The anchor is a fraction of the screen, so dots keep their relative places on other screen
    // shapes, while the size is in canvas units.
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
    // One disc picture serves every dot and is stretched to each size, here from 70 to 210 units.
    auto disc = content::LoadingArt::Disc(128);
    for (const Dot& dot : dots) {
        // Works on a copy, since the dots are const; only the alpha is lowered, so the hue stays
        // that of the palette.
        engine::Color color = dot.color;
        color.a = 0.28f;
        UiBuilder::AddImage(
            UiBuilder::Node("Confetti", parent, Place::At(dot.anchor, {}, {dot.size, dot.size})), disc,
            color);
    }
}

// The marker of the first skin, standing on the bar with its tip where the fill ends.
RectTransform& Pen(engine::Transform& track) {
    content::MarkerSkinArt skin = content::MarkerArt().Skin(0);
    engine::SpritePtr nib = content::MarkerArt().Nib(content::NibPose::Right);
    constexpr float kScale = 1.15f;
    // Both sides use the same factor, which keeps the proportions of the body sprite.
    Vector2 size{skin.body->rect().width * kScale, skin.body->rect().height * kScale};
    // The pen starts at the left end of the fill: -760 / 2 + 10 = -370 from the track's middle.
    // The end position in BuildLoadingScreen is counted from this same point, so the two
    // expressions must change together.
    GameObject& object = UiBuilder::Node(
        "Pen", track, Place::At({0.5f, 0.5f}, {-kTrackSize.x * 0.5f + kFillInset, 0.0f}, size));
    auto& pen = static_cast<RectTransform&>(object.transform());
    // Position and tilt both act about the pivot, so taking over the body sprite's own pivot lets
    // the pen lean by 28 degrees without leaving the point it was placed at.
    pen.SetPivot(skin.body->pivot());
    pen.SetLocalEulerAngles({0.0f, 0.0f, -28.0f});
    UiBuilder::AddImage(object, skin.body);
    // Tint and nib are children that fill the body's rectangle, so they follow its size, tilt and
    // movement. They need sprites laid out on the same area as the body to line up with it.
    for (const engine::SpritePtr& layer : {skin.tint, nib})
        UiBuilder::AddImage(UiBuilder::Node("PenLayer", pen, Place::Fill()), layer, content::ArtStyle::coral);
    return pen;
}

// The visible loading screen: background, title, the bar with its pen, and the filler that runs them.
void BuildLoadingScreen() {
    GameObject& root =
        UiBuilder::ScaledCanvas("LoadingCanvas", nullptr, engine::Canvas::RenderMode::ScreenSpaceOverlay,
                                kDesignSize, 0.5f)
            .gameObject();
    // Everything else on the screen is a child of the background and is therefore drawn over it.
    GameObject& background = UiBuilder::Node("Background", root.transform(), Place::Fill());
    UiBuilder::AddImage(background, nullptr, {0.957f, 0.945f, 0.980f});
    engine::Transform& screen = background.transform();
    Confetti(screen);
    Label("Title", screen, Place::At({0.5f, 0.62f}, {}, {1000, 200}), game::TextKeys::Title, 150,
          content::ArtStyle::ink);
    Label("Tagline", screen, Place::At({0.5f, 0.62f}, {0, -140}, {1000, 80}), game::TextKeys::Tagline, 46,
          content::ArtStyle::slate, false);
    GameObject& track = UiBuilder::Node("Bar", screen, Place::At({0.5f, 0.36f}, {}, kTrackSize));
    UiBuilder::AddImage(
        track, content::LoadingArt::Track(static_cast<int>(kTrackSize.x), static_cast<int>(kTrackSize.y)));
    // Takes 10 units off either end and 26 off the height, so a 760 by 64 track gets a fill of 740
    // by 38. Raised by 3 units when it is placed, the fill leaves 10 units of track above it and
    // 16 below.
    Vector2 fillSize{kTrackSize.x - 2 * kFillInset, kTrackSize.y - 2.6f * kFillInset};
    engine::Image& fill = UiBuilder::AddImage(
        UiBuilder::Node("Fill", track.transform(),
                        Place::At({0.5f, 0.5f}, {0.0f, kFillInset * 0.3f}, fillSize)),
        content::LoadingArt::Fill(static_cast<int>(fillSize.x), static_cast<int>(fillSize.y)));
    // With a horizontal fill from the left, the amount alone decides how much of the bar shows,
    // and the image keeps its size and place. Zero starts the bar empty.
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill.SetFillOrigin(engine::Image::Left);
    fill.SetFillAmount(0.0f);
    // Between the fill and the pen, so the pen's tip covers it while it travels.
    GameObject& capObject = UiBuilder::Node("Fill End", track.transform(),
                                            Place::At({0.5f, 0.5f}, {}, {fillSize.y / 2.0f, fillSize.y}));
    // The pivot on the left edge makes the cap extend to the right of the point it is moved to. It
    // is half as wide as it is high, 19 by 38, which suits a half disc of radius 19.
    static_cast<RectTransform&>(capObject.transform()).SetPivot({0.0f, 0.5f});
    // The component belongs to the track rather than to the cap object, because the cap object is
    // switched off below and the track stays active.
    auto& cap = track.AddComponent<game::FillEndCap>();
    cap.fill = &fill;
    cap.cap = &UiBuilder::AddImage(capObject, content::LoadingArt::HalfDisc(static_cast<int>(fillSize.y)));
    cap.startColor = content::ArtStyle::coral;
    cap.endColor = content::ArtStyle::sunny;
    capObject.SetActive(false);
    // Created after the fill and the cap, since later siblings are drawn on top of earlier ones.
    RectTransform& pen = Pen(track.transform());
    Label("Hint", screen, Place::At({0.5f, 0.36f}, {0, -90}, {800, 70}), game::TextKeys::StartingUp, 40,
          content::ArtStyle::slate, false);

    auto& filler = root.AddComponent<game::LoadingFiller>();
    filler.fillTime = kFillTime;
    filler.fillImg = &fill;
    filler.pen = &pen;
    // The pen stops where the fill stands when it arrives, so its tip stays on the fill's end.
    filler.finalX = -kTrackSize.x * 0.5f + kFillInset + fillSize.x * game::LoadingFiller::kPenShareOfFill;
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
    // The order matters: switch off, add the components, link them, switch on. A further component
    // that depends on such links belongs before the SetActive(true) below.
    fallback.SetActive(false);
    auto& fallbackAds = fallback.AddComponent<game::FallbackAds>();
    fallback.AddComponent<game::TestIDs>().fallbackAds = &fallbackAds;
    engine::DontDestroyOnLoad(fallback);
    fallback.SetActive(true);
    GameObject& consent = GameObject::Create("UmpManager");
    consent.AddComponent<game::UmpManager>();
    engine::DontDestroyOnLoad(consent);
    BuildLoadingScreen();
    PrepareLevelScreens();
}

}  // namespace scenes
