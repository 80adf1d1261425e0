/*
 * Builds the in-level screen in code: top bar, group buttons, completion panel, confetti,
 * settings, skin shop, loading panel and rating prompt. BuildLevelScreen makes the canvas and
 * passes one LevelScreen record along, in which the builders leave references for a manager to be
 * bound to. Order counts, since later siblings draw over earlier ones and the settings and shop
 * builders use screen.backKey. BuildSideModeLevelScreen adds the magic gallery, and
 * BuildGameScreen adds the UIManager, the flag selection and the challenge mode on top.
 */
#include "scenes/GameScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/ArtStyle.h"
#include "content/IconArt.h"
#include "engine/Animator.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Template.h"
#include "engine/UiBuilder.h"
#include "engine/World.h"
#include "game/core/Preferences.h"
#include "game/core/Strings.h"
#include "game/ui/BackKey.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/NoVideoNotice.h"
#include "game/ui/R_Manager.h"
#include "game/ui/RateUsPanel.h"
#include "game/ui/ScreenFlow.h"
#include "game/ui/SettingsManager.h"
#include "game/ui/SkinButton.h"
#include "game/ui/SkinShop.h"
#include "game/ui/StillWhenReduced.h"
#include "game/ui/TweenAlphaOnce.h"
#include "game/ui/TweenScale.h"
#include "game/ui/UIManager.h"
#include "scenes/ChallengeScreen.h"
#include "scenes/FlagSelectionPanel.h"
#include "scenes/MagicGalleryPanel.h"
#include "scenes/MyPicturesPanel.h"
#include "scenes/ScreenArt.h"
#include "scenes/templates/LevelKit.h"

namespace scenes {

using content::ArtStyle;
using content::Icon;
using content::IconArt;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Transform;
using engine::UiBuilder;
using engine::Vector2;
using Place = UiBuilder::Place;

namespace {

// Design pixels of a portrait phone; the canvas scales to the screen's width.
const Vector2 kDesignSize{1080.0f, 1920.0f};
// The screen draws over the level canvas; the rating prompt over everything but adverts.
constexpr int kScreenSortingOrder = 10;
constexpr int kPromptSortingOrder = 50;

// Anchors.
constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
constexpr Vector2 kLeft{0.0f, 0.5f};
constexpr Vector2 kBottom{0.5f, 0.0f};

// Top bar.
constexpr float kBarY = -120.0f;
constexpr float kBarButton = 140.0f;
// Distances from a side edge to a button's middle. At 100 and 260, buttons of 140 leave 20 units
// between them.
constexpr float kBarInner = 100.0f;
constexpr float kBarOuter = 260.0f;
// Above the level's palette, which sits 230 units up from the bottom.
constexpr float kGroupButtonsY = 470.0f;

// Skin shop grid.
constexpr int kShopColumns = 4;
const Vector2 kSkinCard{200.0f, 300.0f};
// The step leaves gaps of 15 across and 40 down. Four columns span 3 * 215 + 200 = 845, which just
// fits the shop's grid of 860.
const Vector2 kSkinStep{215.0f, 340.0f};
// Skins unlocked through a rewarded advert.
const std::vector<int> kAdvertSkins{5, 7};

const Color kDim{0.12f, 0.10f, 0.18f, 0.55f};
const Color kLightDim{0.12f, 0.10f, 0.18f, 0.25f};
const Color kCardColor = ArtStyle::paper;
const Color kLoadingColor{0.96f, 0.95f, 1.0f};
const Color kCaptionCard{1.0f, 1.0f, 1.0f, 0.92f};

}  // namespace

// Keeping the aspect fits the sprite inside the place instead of stretching it. Callers pass a
// null sprite where the picture is only known later, as for the level picture.
Image& Picture(const std::string& name, Transform& parent, const Place& place, engine::SpritePtr sprite) {
    Image& image = UiBuilder::AddImage(UiBuilder::Node(name, parent, place), std::move(sprite));
    image.SetPreserveAspect(true);
    return image;
}

// The place is taken by value, so raising its height leaves the caller's copy alone. A size 34
// text in a box 40 high gets 68, as happens on the side-mode openers.
Text& Label(const std::string& name, Transform& parent, Place place, const std::string& key, int fontSize,
            Color color, bool bold, engine::TextAnchor alignment) {
    // A line that does not fit the rectangle's height is not drawn, so leave room for the font's line.
    place.size.y = std::max(place.size.y, static_cast<float>(fontSize) * 2.0f);
    // Starts empty; the LocalizedText attached next is what supplies the words for the key.
    Text& label = UiBuilder::Label(name, parent, place, std::string(), fontSize, color,
                                   bold ? Text::FontStyle::Bold : Text::FontStyle::Normal, alignment);
    game::LocalizedText::Attach(label, key);
    return label;
}

// Grows and shrinks for ever while shown, so the eye finds it.
void Pulse(GameObject& object, float scale, float seconds) {
    auto& pulse = object.AddComponent<game::TweenScale>();
    pulse.scaleTo = {scale, scale, 1.0f};
    pulse.scaleTime = seconds;
    pulse.loop = true;
    // A count of -1 stands for no limit, which together with loop gives the endless repetition.
    pulse.loopCount = -1;
    pulse.resetOnDisable = true;
    // Listing the tween as moving lets the reduced-motion setting hold it still.
    object.AddComponent<game::StillWhenReduced>().moving.emplace_back(&pulse);
}

// For child graphics that stick out past their button's face, where the face itself would miss the
// tap. The part comes back as a plain Graphic so calls can be nested; keep the Image reference
// beforehand if it is needed, as BuildSkinShopPanel does.
engine::Graphic& PartOfButton(engine::Graphic& part) {
    part.SetRaycastTarget(true);
    return part;
}

// One size serves as the box in design units and, cut to a whole number, as the pixel size of the
// drawn icon.
engine::Button& IconButton(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position,
                           float size, Icon icon) {
    return UiBuilder::AddButton(UiBuilder::Node(name, parent, Place::At(anchor, position, {size, size})),
                                IconArt::Draw(icon, static_cast<int>(size)));
}

engine::Button& SideModeOpener(const std::string& name, Transform& ui, int slot, Color colour,
                               engine::SpritePtr picture, const std::string& key) {
    constexpr float kSize = 150.0f;
    // Slot 0 is at x 310, slot 1 at 490 and slot 2 at 670; openers of 150 leave 30 between them.
    const Vector2 position{310.0f + 180.0f * static_cast<float>(slot), -310.0f};
    GameObject& opener = UiBuilder::Node(name, ui, Place::At(kTopLeft, position, {kSize, kSize}));
    engine::Button& button = UiBuilder::AddButton(opener, ScreenArt::Disc(static_cast<int>(kSize), colour));
    Picture("Picture", opener.transform(), Place::At(kMiddle, {0.0f, 18.0f}, {80.0f, 80.0f}),
            std::move(picture));
    Label("Text", opener.transform(), Place::At(kMiddle, {0.0f, -38.0f}, {140.0f, 40.0f}), key, 34,
          ArtStyle::paper);
    return button;
}

namespace {

// A small advert mark in the upper right corner of a button: the offer needs a rewarded advert.
void AdvertMark(GameObject& button, float buttonSize) {
    // On a 140 button the mark is 58.8 wide with its middle 14.7 in from the corner, so it
    // overhangs by 14.7 on both sides. That overhang is why it is made part of the button.
    const float mark = buttonSize * 0.42f;
    PartOfButton(Picture("Advert Mark", button.transform(),
                         Place::At(kTopRight, {-mark * 0.25f, -mark * 0.25f}, {mark, mark}),
                         IconArt::Draw(Icon::AdvertBadge, static_cast<int>(mark))));
}

// One layer of a big rounded card: four corner pieces around plain rectangles that do not overlap.
void CardLayer(const std::string& name, Transform& card, Vector2 size, float radius, Color color,
               float drop) {
    // For a width of 820 and a radius of 56, the middle strip is 708 wide and full height, the
    // side strips are 56 wide and 112 shorter than the card, and the corner pieces fill the four
    // squares left over. The pieces must not overlap, or a see-through colour such as the shadow's
    // would look darker there.
    const float w = size.x / 2.0f;
    const float h = size.y / 2.0f;
    const float r = radius;
    UiBuilder::AddImage(UiBuilder::Node(name + " Middle", card,
                                        Place::At(kMiddle, {0.0f, drop}, {size.x - 2.0f * r, size.y})),
                        nullptr, color);
    UiBuilder::AddImage(UiBuilder::Node(name + " Left", card,
                                        Place::At(kMiddle, {-w + r / 2.0f, drop}, {r, size.y - 2.0f * r})),
                        nullptr, color);
    UiBuilder::AddImage(UiBuilder::Node(name + " Right", card,
                                        Place::At(kMiddle, {w - r / 2.0f, drop}, {r, size.y - 2.0f * r})),
                        nullptr, color);
    // Middles of the corner squares, measured from the card's middle with y pointing up.
    const std::pair<ScreenArt::Corner, Vector2> corners[] = {
        {ScreenArt::Corner::TopLeft, {-w + r / 2.0f, h - r / 2.0f}},
        {ScreenArt::Corner::TopRight, {w - r / 2.0f, h - r / 2.0f}},
        {ScreenArt::Corner::BottomLeft, {-w + r / 2.0f, -h + r / 2.0f}},
        {ScreenArt::Corner::BottomRight, {w - r / 2.0f, -h + r / 2.0f}},
    };
    // The drop is added to y, so the shadow's -12 moves a layer down.
    for (const auto& [corner, at] : corners) {
        UiBuilder::AddImage(
            UiBuilder::Node(name + " Corner", card, Place::At(kMiddle, {at.x, at.y + drop}, {r, r})),
            ScreenArt::CardCorner(static_cast<int>(r), corner), color);
    }
}

// A panel dimmed with `dim` and a white card at `position` from its middle; returns the card. The card
// is laid out of pieces, since one texture of its size is more than the software renderer draws reliably.
GameObject& CardOnDim(GameObject& panel, Vector2 size, Vector2 position, Color dim) {
    UiBuilder::AddImage(panel, nullptr, dim, true);
    GameObject& card = UiBuilder::Node("Card", panel.transform(), Place::At(kMiddle, position, size));
    constexpr float kRadius = 56.0f;
    // Added before the face, which then covers all of it but a rim of 12 units along the lower
    // edge.
    CardLayer("Shadow", card.transform(), size, kRadius,
              Color{ArtStyle::ink.r, ArtStyle::ink.g, ArtStyle::ink.b, 0.18f}, -12.0f);
    CardLayer("Face", card.transform(), size, kRadius, kCardColor, 0.0f);
    // Callers add their content to this node after the pieces, so it draws on top of them.
    return card;
}

}  // namespace

GameObject& ModalCard(GameObject& panel, Vector2 size) {
    return CardOnDim(panel, size, {}, kDim);
}

// Shows or hides a panel with the click sound.
std::function<void()> Toggle(GameObject& panel, bool show) {
    // The returned function may outlive the panel; it then still plays the click but changes
    // nothing. The wanted state is fixed at creation, so opening and closing need one function
    // each.
    return [target = engine::Ref<GameObject>(panel), show] {
        game::ScreenFlow::PlayClick();
        if (target)
            target->SetActive(show);
    };
}

GameObject& Canvas(const std::string& name, int sortingOrder) {
    return UiBuilder::ScaledCanvas(name, nullptr, engine::Canvas::RenderMode::ScreenSpaceOverlay, kDesignSize,
                                   0.0f, sortingOrder)
        .gameObject();
}

namespace {

// A stored index outside the shop shows the default skin, as the markers do.
const content::MarkerSkinArt& SkinArt(int index) {
    // An index of -1, or one equal to the number of skins, falls back to entry 0, so the kit must
    // hold at least one skin.
    const auto& skins = LevelKit::Get().skins;
    return skins[index >= 0 && index < static_cast<int>(skins.size()) ? static_cast<std::size_t>(index) : 0];
}

// Keeps the kit's order, so a position in the shop's list is the same index that SkinArt takes.
std::vector<engine::SpritePtr> SkinPictures() {
    std::vector<engine::SpritePtr> sprites;
    for (const auto& skin : LevelKit::Get().skins)
        sprites.push_back(skin.body);
    return sprites;
}

void BuildTopBar(LevelScreen& screen, Transform& ui) {
    screen.restartButton =
        &IconButton("Restart", ui, kTopLeft, {kBarOuter, kBarY}, kBarButton, Icon::Restart);
    GameObject& caption = UiBuilder::Node("Caption", ui, Place::At(kTop, {0.0f, kBarY}, {400.0f, 130.0f}));
    UiBuilder::AddImage(caption, ScreenArt::Card(400, 130, 65.0f, Color::white()), kCaptionCard);
    screen.caption =
        &Label("Level Number", caption.transform(), Place::At(kMiddle, {0.0f, 4.0f}, {380.0f, 110.0f}),
               game::TextKeys::Level, 64, ArtStyle::ink);
    GameObject& skip =
        UiBuilder::Node("Skip", ui, Place::At(kTopRight, {-kBarInner, kBarY}, {kBarButton, kBarButton}));
    screen.skipButton = &UiBuilder::AddButton(skip, IconArt::Draw(Icon::Skip, static_cast<int>(kBarButton)));
    AdvertMark(skip, kBarButton);
    // The finished picture, so the player sees what is being drawn.
    GameObject& card =
        UiBuilder::Node("Level Picture", ui, Place::At(kTopRight, {-130.0f, -310.0f}, {190.0f, 190.0f}));
    UiBuilder::AddImage(card, ScreenArt::Card(190, 190, 40.0f, Color::white()));
    // Has no sprite yet; the picture arrives through the manager that is given this reference.
    screen.levelImage =
        &Picture("Picture", card.transform(), Place::At(kMiddle, {0.0f, 4.0f}, {150.0f, 150.0f}), nullptr);
}

// Tick and reset sit at the same height, 390 units to either side of the middle. Each is recorded
// twice: the Button for wiring its click, and its GameObject for showing and hiding. Both start
// hidden, as does the hint.
void BuildGroupButtons(LevelScreen& screen, Transform& ui) {
    engine::Button& tick = IconButton("Tick", ui, kBottom, {390.0f, kGroupButtonsY}, 180.0f, Icon::Tick);
    Pulse(tick.gameObject(), 1.08f, 0.5f);
    screen.tickButton = &tick;
    screen.tickBtn = &tick.gameObject();
    screen.tickBtn->SetActive(false);

    engine::Button& reset =
        IconButton("Colour Reset", ui, kBottom, {-390.0f, kGroupButtonsY}, 140.0f, Icon::ClearColour);
    AdvertMark(reset.gameObject(), 140.0f);
    screen.colorResetButton = &reset;
    screen.colorResetBtn = &reset.gameObject();
    screen.colorResetBtn->SetActive(false);

    // Shown during the strokes, while the bottom band is still free of the palette.
    GameObject& hint =
        UiBuilder::Node("Hold To Draw", ui, Place::At(kBottom, {0.0f, 260.0f}, {600.0f, 120.0f}));
    UiBuilder::AddImage(hint, ScreenArt::Card(600, 120, 60.0f, Color::white()), kCaptionCard);
    Label("Text", hint.transform(), Place::At(kMiddle, {0.0f, 4.0f}, {560.0f, 100.0f}),
          game::TextKeys::HoldToDraw, 46, ArtStyle::ink);
    screen.holdText = &hint;
    hint.SetActive(false);
}

}  // namespace

void BuildCompletePanel(LevelScreen& screen, Transform& root) {
    GameObject& panel = UiBuilder::Node("Complete Panel", root, Place::Fill());
    // Only recorded here. The ribbon's pill is drawn white so that a later SetColor gives the pure
    // tint, which the flag screen applies at once.
    screen.completeTint = ArtStyle::grape;
    GameObject& ribbon =
        UiBuilder::Node("Ribbon", panel.transform(), Place::At(kTop, {0.0f, -380.0f}, {860.0f, 220.0f}));
    screen.completeRibbon = &UiBuilder::AddImage(ribbon, ScreenArt::Pill(860, 220, Color::white()));
    Label("Well Done", ribbon.transform(), Place::At(kMiddle, {0.0f, 8.0f}, {800.0f, 180.0f}),
          game::TextKeys::WellDone, 96, ArtStyle::paper);
    // The outer stars are 40 units smaller and 35 lower than the middle one, which makes an arch
    // over the ribbon, whose top edge is at -270.
    const float starX[] = {-230.0f, 0.0f, 230.0f};
    const float starY[] = {-200.0f, -165.0f, -200.0f};
    const float starSize[] = {120.0f, 160.0f, 120.0f};
    for (int i = 0; i < 3; ++i) {
        Picture("Star " + std::to_string(i + 1), panel.transform(),
                Place::At(kTop, {starX[i], starY[i]}, {starSize[i], starSize[i]}),
                ScreenArt::Star(static_cast<int>(starSize[i]), true));
    }
    GameObject& next =
        UiBuilder::Node("Next", panel.transform(), Place::At(kBottom, {0.0f, 330.0f}, {600.0f, 180.0f}));
    screen.nextButton = &UiBuilder::AddButton(next, ScreenArt::Pill(600, 180, ArtStyle::coral));
    // Shifted 40 units left to make room for the arrow on the right.
    Label("Text", next.transform(), Place::At(kMiddle, {-40.0f, 8.0f}, {400.0f, 150.0f}),
          game::TextKeys::NextLevel, 72, ArtStyle::paper);
    Picture("Arrow", next.transform(), Place::At(kMiddle, {190.0f, 6.0f}, {110.0f, 110.0f}),
            IconArt::Draw(Icon::Next, 110));
    screen.completePanel = &panel;
    panel.SetActive(false);

    // A later sibling of the completion panel, so it draws over it, and it can be switched on and
    // off separately.
    GameObject& flash = UiBuilder::Node("Flash", root, Place::Fill());
    UiBuilder::AddImage(flash, nullptr, Color::white());
    auto& fade = flash.AddComponent<game::TweenAlphaOnce>();
    // Goes from 85 percent white to clear in 0.6 seconds. The object is switched off below, so
    // nothing is seen until it is activated.
    fade.initialAlpha = 0.85f;
    fade.finalAlpha = 0.0f;
    fade.duration = 0.6f;
    screen.flash = &flash;
    flash.SetActive(false);
}

// Confetti bursting from above the picture, in the colours of the palette.
void BuildParticles(LevelScreen& screen) {
    // Created outside the canvas, so the positions below are in world units and not in design
    // pixels.
    GameObject& root = GameObject::Create("Particles");
    const Color colours[] = {ArtStyle::coral, ArtStyle::sunny, ArtStyle::sky, ArtStyle::mint};
    const float x[] = {-2.4f, -0.8f, 0.8f, 2.4f};
    for (int i = 0; i < 4; ++i) {
        GameObject& emitter = GameObject::Create("Confetti " + std::to_string(i + 1), &root.transform());
        emitter.transform().SetLocalPosition({x[i], 3.0f, 0.0f});
        auto& confetti = emitter.AddComponent<engine::ParticleSystem>();
        confetti.main.duration = 1.5f;
        confetti.main.loop = false;
        confetti.main.startLifetime = 2.2f;
        confetti.main.startSpeed = 7.0f;
        confetti.main.startSize = 0.22f;
        confetti.main.startColor = colours[i];
        confetti.main.gravityModifier = 0.7f;
        // There is no steady stream: each emitter gives 30 pieces at once and 15 more after 0.35
        // seconds, 180 over the four of them.
        confetti.emission.rateOverTime = 0.0f;
        confetti.emission.bursts = {{0.0f, 30}, {0.35f, 15}};
        confetti.shape.radius = 0.3f;
        confetti.shape.angle = 35.0f;
        confetti.SetSortingOrder(1000);
        // Seeds 17 to 20 are fixed, so the confetti falls the same way each time, yet differently
        // from emitter to emitter.
        confetti.SetRandomSeed(static_cast<std::uint32_t>(17 + i));
    }
    screen.particles = &root;
    // Switching off the root stops and hides the four emitters with it, so one reference is enough
    // to control them.
    root.SetActive(false);
}

namespace {

// One switch of the settings panel: its button and the stored state's pictures on the manager.
struct SettingsRow {
    // Names the toggle's node, and with " Label" added, the text's node.
    const char* name;
    const char* caption;
    Icon on;
    Icon off;
    // Pointers to members let one function fill the fields of each row: for the Music row,
    // settings.*row.button is settings.musicBtn.
    engine::Ref<engine::Button> game::SettingsManager::*button;
    engine::SpritePtr game::SettingsManager::*onSprite;
    engine::SpritePtr game::SettingsManager::*offSprite;
    // Wired as the click handler of the toggle, on the same manager whose fields the row fills.
    void (game::SettingsManager::*pressed)();
};

// Rows appear from top to bottom in this order. A new switch needs an entry here and the members
// it names; the card's height follows from the number of entries. Language uses one icon for both
// pictures.
const SettingsRow kSettingsRows[] = {
    {"Music", game::TextKeys::Music, Icon::MusicOn, Icon::MusicOff, &game::SettingsManager::musicBtn,
     &game::SettingsManager::musicOn, &game::SettingsManager::musicOff, &game::SettingsManager::MusicPressed},
    {"Sound", game::TextKeys::Sound, Icon::SoundOn, Icon::SoundOff, &game::SettingsManager::soundBtn,
     &game::SettingsManager::soundOn, &game::SettingsManager::soundOff, &game::SettingsManager::SoundPressed},
    {"Vibration", game::TextKeys::Vibration, Icon::VibrationOn, Icon::VibrationOff,
     &game::SettingsManager::vibrateBtn, &game::SettingsManager::vibrateOn,
     &game::SettingsManager::vibrateOff, &game::SettingsManager::VibratePressed},
    {"Language", game::TextKeys::LanguageName, Icon::Language, Icon::Language,
     &game::SettingsManager::languageBtn, &game::SettingsManager::languageOn,
     &game::SettingsManager::languageOff, &game::SettingsManager::LanguagePressed},
    {"Colour Marks", game::TextKeys::ColourMarks, Icon::MarksOn, Icon::MarksOff,
     &game::SettingsManager::marksBtn, &game::SettingsManager::marksOn, &game::SettingsManager::marksOff,
     &game::SettingsManager::MarksPressed},
    {"Reduced Motion", game::TextKeys::ReducedMotion, Icon::StillOn, Icon::StillOff,
     &game::SettingsManager::motionBtn, &game::SettingsManager::motionOn, &game::SettingsManager::motionOff,
     &game::SettingsManager::MotionPressed},
};

// The settings card grows with its rows: a title band, one band per row, the privacy band.
constexpr float kSettingsTitleBand = 220.0f;
constexpr float kSettingsRowStep = 170.0f;
constexpr float kSettingsFootBand = 250.0f;
constexpr float kSettingsToggle = 150.0f;

// Here y is the row's middle, measured from the card's middle. The toggle is built showing its
// "on" icon, whatever the stored setting is; both pictures and the button go to the manager so
// that it can change the face.
void BuildSettingsRow(game::SettingsManager& settings, Transform& card, const SettingsRow& row, float y) {
    const int pixels = static_cast<int>(kSettingsToggle);
    settings.*row.onSprite = IconArt::Draw(row.on, pixels);
    settings.*row.offSprite = IconArt::Draw(row.off, pixels);
    engine::Button& toggle = IconButton(row.name, card, kMiddle, {-240.0f, y}, kSettingsToggle, row.on);
    toggle.onClick.Add(CallOn(settings, row.pressed));
    settings.*row.button = &toggle;
    // The left-aligned text box begins at x -130, which is 35 units to the right of the toggle's
    // edge at -165.
    Label(std::string(row.name) + " Label", card, Place::At(kMiddle, {120.0f, y}, {500.0f, 110.0f}),
          row.caption, 54, ArtStyle::ink, true, engine::TextAnchor::MiddleLeft);
}

void BuildSettingsPanel(LevelScreen& screen, GameObject& canvas, engine::Button& opener) {
    const float rows = static_cast<float>(std::size(kSettingsRows));
    // Six rows give 220 + 6 * 170 + 250 = 1490, so top is 745.
    const Vector2 cardSize{820.0f, kSettingsTitleBand + rows * kSettingsRowStep + kSettingsFootBand};
    const float top = cardSize.y / 2.0f;
    GameObject& panel = UiBuilder::Node("Settings Panel", canvas.transform(), Place::Fill());
    GameObject& card = ModalCard(panel, cardSize);
    Label("Title", card.transform(), Place::At(kMiddle, {0.0f, top - 110.0f}, {600.0f, 110.0f}),
          game::TextKeys::Settings, 80, ArtStyle::ink);
    auto& settings = canvas.AddComponent<game::SettingsManager>();
    settings.settingsPanel = &panel;
    // The first row's middle lies half a step below the title band: 745 - 220 - 85 = 440. Each
    // further row is 170 lower.
    float y = top - kSettingsTitleBand - kSettingsRowStep / 2.0f;
    for (const SettingsRow& row : kSettingsRows) {
        BuildSettingsRow(settings, card.transform(), row, y);
        y -= kSettingsRowStep;
    }
    // Placed from the card's lower edge, so it stays in the foot band however many rows there are:
    // -745 + 130 = -615.
    GameObject& privacy = UiBuilder::Node("Privacy", card.transform(),
                                          Place::At(kMiddle, {0.0f, -top + 130.0f}, {480.0f, 130.0f}));
    screen.privacyButton = &UiBuilder::AddButton(privacy, ScreenArt::Pill(480, 130, ArtStyle::slate));
    Label("Text", privacy.transform(), Place::At(kMiddle, {0.0f, 5.0f}, {440.0f, 100.0f}),
          game::TextKeys::Privacy, 48, ArtStyle::paper);

    // Opening and closing both go through the manager and not through Toggle, so it takes part in
    // each change of the panel's state.
    opener.onClick.Add([manager = engine::Ref<game::SettingsManager>(settings)] {
        if (manager)
            manager->SettingsPressedState(true);
    });
    engine::Button& close = CloseButton(card, cardSize);
    close.onClick.Add([manager = engine::Ref<game::SettingsManager>(settings)] {
        if (manager)
            manager->SettingsPressedState(false);
    });
    // screen.backKey has to be set by now. The panel is paired with its close button, so the back
    // key closes it by the same route as a tap.
    screen.backKey->Add(panel, close);
    screen.settings = &settings;
    screen.settingsPanel = &panel;
    panel.SetActive(false);
}

// One skin card of the shop: highlight, picture, frame, then the advert overlay as the fourth child.
engine::Template SkinButtonTemplate() {
    // The art is drawn once, here, and captured by the template, so the cards share these sprites
    // and making another card draws nothing anew.
    auto card =
        ScreenArt::Card(static_cast<int>(kSkinCard.x), static_cast<int>(kSkinCard.y), 36.0f, Color::white());
    auto highlight = ScreenArt::Frame(static_cast<int>(kSkinCard.x), static_cast<int>(kSkinCard.y),
                                      ArtStyle::sunny, 12.0f);
    auto frame =
        ScreenArt::Frame(static_cast<int>(kSkinCard.x), static_cast<int>(kSkinCard.y),
                         Color{ArtStyle::slate.r, ArtStyle::slate.g, ArtStyle::slate.b, 0.35f}, 4.0f);
    auto badge = IconArt::Draw(Icon::AdvertBadge, 110);
    return engine::Template("Skin Button", [=](Transform* parent) -> GameObject& {
        // The number of children already in the parent is this card's slot, so cards line up in
        // the order they are made. Any other child placed in the grid would push them along by
        // one. Without a parent the slot is 0.
        const int slot = parent ? parent->childCount() : 0;
        const int column = slot % kShopColumns;
        const int row = slot / kShopColumns;
        // Slot 5 is column 1 in row 1: x = (1 - 1.5) * 215 = -107.5 and y = 170 - 340 = -170. Two
        // rows are centred on the grid.
        const Vector2 position{(static_cast<float>(column) - (kShopColumns - 1) / 2.0f) * kSkinStep.x,
                               kSkinStep.y / 2.0f - static_cast<float>(row) * kSkinStep.y};
        GameObject& root = GameObject::Create<RectTransform>("Skin Button", parent);
        auto& rect = static_cast<RectTransform&>(root.transform());
        rect.SetSizeDelta(kSkinCard);
        rect.SetAnchoredPosition(position);
        engine::Button& choose = UiBuilder::AddButton(root, card);
        auto& button = root.AddComponent<game::SkinButton>();
        choose.onClick.Add([self = engine::Ref<game::SkinButton>(button)] {
            game::ScreenFlow::PlayClick();
            if (self)
                self->SelectMarker();
        });
        // The highlight comes first among the children, so it lies behind the skin's picture and
        // the frame.
        GameObject& selected = UiBuilder::Node("Selected", root.transform(), Place::Fill());
        UiBuilder::AddImage(selected, highlight);
        selected.SetActive(false);
        button.selectedImg = &selected;
        button.itemImage =
            &Picture("Item", root.transform(), Place::At(kMiddle, {0.0f, 0.0f}, {150.0f, 250.0f}), nullptr);
        UiBuilder::AddImage(UiBuilder::Node("Frame", root.transform(), Place::Fill()), frame);
        // As a button over the whole card, the overlay takes the tap in place of SelectMarker
        // while it is active. adBtn is the reference by which it is shown and hidden.
        GameObject& overlay = UiBuilder::Node("Advert", root.transform(), Place::Fill());
        UiBuilder::AddButton(overlay, card,
                             Color{ArtStyle::grape.r, ArtStyle::grape.g, ArtStyle::grape.b, 0.55f});
        Picture("Badge", overlay.transform(), Place::At(kMiddle, {0.0f, 0.0f}, {110.0f, 110.0f}), badge);
        overlay.SetActive(false);
        button.adBtn = &overlay;
        return root;
    });
}

void BuildSkinShopPanel(LevelScreen& screen, GameObject& canvas, Transform& ui) {
    const Vector2 cardSize{940.0f, 1020.0f};
    GameObject& panel = UiBuilder::Node("Skin Shop Panel", canvas.transform(), Place::Fill());
    GameObject& card = ModalCard(panel, cardSize);
    Label("Title", card.transform(), Place::At(kMiddle, {0.0f, 395.0f}, {600.0f, 110.0f}),
          game::TextKeys::ChooseMarker, 76, ArtStyle::ink);
    GameObject& grid =
        UiBuilder::Node("Content", card.transform(), Place::At(kMiddle, {0.0f, -75.0f}, {860.0f, 700.0f}));
    auto& shop = panel.AddComponent<game::SkinShop>();
    shop.content = &grid.transform();
    shop.buttonTemplate = SkinButtonTemplate();
    // The order of these sprites is the order of the kit's skins, the same one SkinArt indexes, so
    // a chosen position can serve as the stored skin index.
    shop.skinSprites = SkinPictures();
    shop.adIndices = kAdvertSkins;
    engine::Button& close = CloseButton(card, cardSize);
    close.onClick.Add(Toggle(panel, false));
    screen.backKey->Add(panel, close);

    GameObject& opener =
        UiBuilder::Node("Skin Shop", ui, Place::At(kTopRight, {-kBarOuter, kBarY}, {kBarButton, kBarButton}));
    // The same face as the other top-bar buttons, with the worn skin as its glyph.
    UiBuilder::AddButton(opener, IconArt::Face(ArtStyle::grape, static_cast<int>(kBarButton)))
        .onClick.Add(Toggle(panel, true));
    GameObject& pen =
        UiBuilder::Node("Marker", opener.transform(), Place::At(kMiddle, {0.0f, 6.0f}, {70.0f, 110.0f}));
    pen.transform().SetLocalEulerAngles({0.0f, 0.0f, -30.0f});
    // Shows the saved skin from the start; an index outside the kit falls back to the default
    // through SkinArt.
    Image& worn = UiBuilder::AddImage(pen, SkinArt(game::Preferences::MarkerSelectedIndex()).body);
    worn.SetPreserveAspect(true);
    PartOfButton(worn);
    // Lets the shop change the opener's picture along with the worn skin, though that image lies
    // outside the shop's own panel.
    shop.wornSkinImage = &worn;

    screen.skinShop = &shop;
    screen.skinShopPanel = &panel;
    panel.SetActive(false);
}

void BuildLoadingPanel(LevelScreen& screen, Transform& root) {
    GameObject& panel = UiBuilder::Node("Loading Panel", root, Place::Fill());
    // Covers the panels made before it on this canvas. Panels added afterwards, such as the flag
    // selection, are later siblings and draw above it.
    UiBuilder::AddImage(panel, nullptr, kLoadingColor, true);
    // Uses skin 0 and not the worn one, so this panel does not depend on the saved choice.
    Picture("Pen", panel.transform(), Place::At(kMiddle, {0.0f, 140.0f}, {120.0f, 200.0f}), SkinArt(0).body);
    Text& text = Label("Text", panel.transform(), Place::At(kMiddle, {0.0f, -60.0f}, {700.0f, 120.0f}),
                       game::TextKeys::Loading, 72, ArtStyle::ink);
    Pulse(text.gameObject(), 1.06f, 0.6f);
    screen.loadingPanel = &panel;
    panel.SetActive(false);
}

// The prompt lives on its own canvas above the screens and survives scene loads. It is a compact card
// low on the screen over a light dim, so the finished picture stays in view above it.
game::RateUsPanel& BuildRatingPrompt() {
    GameObject& root = Canvas("Rate Us", kPromptSortingOrder);
    auto& prompt = root.AddComponent<game::RateUsPanel>();
    const Vector2 cardSize{940.0f, 470.0f};
    GameObject& panel = UiBuilder::Node("Rate Us Panel", root.transform(), Place::Fill());
    // At the design height of 1920 the card's middle is at -960 + 290 = -670. With 470 units of
    // height that leaves 55 below the card.
    GameObject& card = CardOnDim(panel, cardSize, {0.0f, -kDesignSize.y / 2.0f + 290.0f}, kLightDim);
    Label("Title", card.transform(), Place::At(kMiddle, {0.0f, 180.0f}, {860.0f, 64.0f}),
          game::TextKeys::RateTitle, 50, ArtStyle::ink);
    Label("Subtitle", card.transform(), Place::At(kMiddle, {0.0f, 118.0f}, {860.0f, 52.0f}),
          game::TextKeys::RateSubtitle, 38, ArtStyle::slate, false);
    auto emptyStar = ScreenArt::Star(130, false);
    auto filledStar = ScreenArt::Star(130, true);
    // Stars stand 150 apart from x -300 to 300. The handler passes i + 1, so the first star
    // reports 1 and the last 5.
    for (int i = 0; i < 5; ++i) {
        GameObject& star = UiBuilder::Node(
            "Star " + std::to_string(i + 1), card.transform(),
            Place::At(kMiddle, {(static_cast<float>(i) - 2.0f) * 150.0f, 15.0f}, {130.0f, 130.0f}));
        UiBuilder::AddButton(star, emptyStar)
            .onClick.Add([prompt = engine::Ref<game::RateUsPanel>(prompt), stars = i + 1] {
                game::ScreenFlow::PlayClick();
                if (prompt)
                    prompt->OnStarClick(stars);
            });
        // Lies exactly over the empty star and starts hidden. starImages[i] belongs to star i + 1,
        // so showing the first three entries displays a rating of three.
        GameObject& filled = UiBuilder::Node("Filled", star.transform(), Place::Fill());
        UiBuilder::AddImage(filled, filledStar);
        filled.SetActive(false);
        prompt.starImages.emplace_back(&filled);
    }
    GameObject& noThanks =
        UiBuilder::Node("No Thanks", card.transform(), Place::At(kMiddle, {0.0f, -150.0f}, {420.0f, 130.0f}));
    UiBuilder::AddButton(noThanks, ScreenArt::Pill(420, 130, ArtStyle::slate))
        .onClick.Add(CallOn(prompt, &game::RateUsPanel::nothanksFun));
    Label("Text", noThanks.transform(), Place::At(kMiddle, {0.0f, 4.0f}, {400.0f, 110.0f}),
          game::TextKeys::NoThanks, 44, ArtStyle::paper);
    auto& breathe = noThanks.AddComponent<engine::Animator>();
    engine::AnimationClip clip;
    clip.name = "Breathe";
    clip.length = 1.4f;
    clip.loop = true;
    for (auto property : {engine::AnimationClip::Property::ScaleX, engine::AnimationClip::Property::ScaleY}) {
        // Both axes get the same keys, so the button keeps its shape: 1.0 at the start, 1.04 at
        // 0.7 seconds and 1.0 again at 1.4. The last key matches the first and falls on the clip's
        // length, so the loop runs without a jump. The empty path means the animated object
        // itself.
        clip.tracks.push_back({"", property, {{0.0f, 1.0f}, {0.7f, 1.04f}, {1.4f, 1.0f}}});
    }
    breathe.AddState(clip);
    // As in Pulse, this puts the movement under the reduced-motion setting.
    noThanks.AddComponent<game::StillWhenReduced>().moving.emplace_back(&breathe);
    // A child of the prompt's root, so it lives as long as the prompt. It is left inactive and
    // handed over through reviewManager.
    GameObject& review = GameObject::Create("Review Manager", &root.transform());
    review.AddComponent<game::R_Manager>();
    review.SetActive(false);

    // Hangs under the root and not under the panel, so it can be seen after the panel itself has
    // been hidden.
    GameObject& thanks =
        UiBuilder::Node("Thanks", root.transform(), Place::At(kBottom, {0.0f, 290.0f}, {760.0f, 130.0f}));
    UiBuilder::AddImage(thanks, ScreenArt::Card(760, 130, 65.0f, Color::white()), kCaptionCard);
    Label("Text", thanks.transform(), Place::At(kMiddle, {0.0f, 4.0f}, {720.0f, 110.0f}),
          game::TextKeys::RateThanks, 50, ArtStyle::ink);
    thanks.SetActive(false);

    prompt.rateusPanel = &panel;
    // Holds the Animator, but BuildLevelScreen also finds the "no thanks" button through this
    // component's object. Both must therefore stay on the same object.
    prompt.nothanksgb = &breathe;
    prompt.reviewManager = &review;
    prompt.thanks = &thanks;
    panel.SetActive(false);
    return prompt;
}

engine::Template LockBadge() {
    auto lock = IconArt::Draw(Icon::Lock, 72);
    // With a parent the badge sits in its upper right corner, 18 units in. Without one it is made
    // bare, with neither place nor size set here. The icon is drawn once and shared by the badges.
    return engine::Template("Lock", [lock](Transform* parent) -> GameObject& {
        GameObject& badge =
            parent ? UiBuilder::Node("Lock", *parent, Place::At(kTopRight, {-18.0f, -18.0f}, {72.0f, 72.0f}))
                   : GameObject::Create<RectTransform>("Lock");
        UiBuilder::AddImage(badge, lock);
        return badge;
    });
}

void BuildFlyButton(game::UIManager& ui, const LevelScreen& screen) {
    GameObject& fly = UiBuilder::Node("Fly Button", screen.uiPanel->transform(),
                                      Place::At(kLeft, {130.0f, 200.0f}, {190.0f, 190.0f}));
    UiBuilder::AddButton(fly, ScreenArt::Disc(190, ArtStyle::sky))
        .onClick.Add(CallOn(ui, &game::UIManager::UnlockFly));
    GameObject& pen =
        UiBuilder::Node("Skin", fly.transform(), Place::At(kMiddle, {0.0f, 12.0f}, {90.0f, 140.0f}));
    pen.transform().SetLocalEulerAngles({0.0f, 0.0f, -30.0f});
    // No sprite yet; the manager gets the image through flynbtn_sp to put the offered skin on it.
    Image& picture = UiBuilder::AddImage(pen, nullptr);
    picture.SetPreserveAspect(true);
    GameObject& free =
        UiBuilder::Node("Free", fly.transform(), Place::At(kBottom, {0.0f, -10.0f}, {150.0f, 64.0f}));
    PartOfButton(UiBuilder::AddImage(free, ScreenArt::Pill(150, 64, ArtStyle::coral)));
    // The skin is free of charge but not of an advert: say what it takes.
    PartOfButton(Label("Text", free.transform(), Place::At(kMiddle, {0.0f, 3.0f}, {140.0f, 56.0f}),
                       game::TextKeys::WatchVideo, 38, ArtStyle::paper));
    AdvertMark(fly, 190.0f);
    // Strip, mark and pen are children of the button, so pulsing the button moves them as one.
    Pulse(fly, 1.1f, 0.55f);
    ui.flyBtn = &fly;
    ui.flynbtn_sp = &picture;
    fly.SetActive(false);
}

// A short note over the screen when an offer has no advert to show; the offer's badge stays as it was.
void BuildNoVideoNotice(GameObject& canvas) {
    GameObject& note = UiBuilder::Node("No Video", canvas.transform(),
                                       Place::At(kMiddle, {0.0f, -420.0f}, {760.0f, 130.0f}));
    UiBuilder::AddImage(note, ScreenArt::Card(760, 130, 65.0f, Color::white()),
                        Color{ArtStyle::ink.r, ArtStyle::ink.g, ArtStyle::ink.b, 0.88f});
    Label("Text", note.transform(), Place::At(kMiddle, {0.0f, 4.0f}, {720.0f, 110.0f}),
          game::TextKeys::NoVideo, 46, ArtStyle::paper);
    note.SetActive(false);
    // Placed on the canvas and not on the note, so the component stays active while the note is
    // hidden.
    canvas.AddComponent<game::NoVideoNotice>().notice = &note;
}

}  // namespace

// The size is not read from the card, so pass the one it was built with. The button's middle is 80
// in from the right and top edges, which leaves 15 units around a button of 130.
engine::Button& CloseButton(GameObject& card, Vector2 cardSize) {
    return IconButton("Close", card.transform(), kMiddle,
                      {cardSize.x / 2.0f - 80.0f, cardSize.y / 2.0f - 80.0f}, 130.0f, Icon::Close);
}

LevelScreen BuildLevelScreen() {
    LevelScreen screen;
    GameObject& canvas = Canvas("Screen Canvas", kScreenSortingOrder);
    screen.canvas = canvas.GetComponent<engine::Canvas>();
    // Made before the panels, because the settings and shop builders register theirs with it.
    screen.backKey = &canvas.AddComponent<game::BackKey>();
    GameObject& ui = UiBuilder::Node("UI Panel", canvas.transform(), Place::Fill());
    screen.uiPanel = &ui;
    // Placed here with the in-level controls, but its click is wired in BuildSettingsPanel, where
    // the settings manager is made.
    engine::Button& settingsOpener =
        IconButton("Settings", ui.transform(), kTopLeft, {kBarInner, kBarY}, kBarButton, Icon::Settings);
    BuildTopBar(screen, ui.transform());
    BuildGroupButtons(screen, ui.transform());
    BuildCompletePanel(screen, canvas.transform());
    BuildParticles(screen);
    BuildSettingsPanel(screen, canvas, settingsOpener);
    BuildSkinShopPanel(screen, canvas, ui.transform());
    screen.myPictures = &BuildMyPictures(canvas.transform(), ui.transform());
    BuildLoadingPanel(screen, canvas.transform());
    BuildNoVideoNotice(canvas);
    // The prompt outlives a scene, so a later screen takes the existing one; building again would
    // leave two prompts stacked.
    screen.rateUs = game::RateUsPanel::inst ? game::RateUsPanel::inst.get() : &BuildRatingPrompt();
    // The prompt draws over every panel, so the back key answers it first ("no thanks").
    if (screen.rateUs->rateusPanel && screen.rateUs->nothanksgb) {
        // The button shares its object with the Animator, so it is looked up from there. Finding
        // none leaves the back key's list as it is.
        if (auto* noThanks = screen.rateUs->nothanksgb->gameObject().GetComponent<engine::Button>())
            screen.backKey->panels.insert(screen.backKey->panels.begin(),
                                          {screen.rateUs->rateusPanel, noThanks});
    }
    screen.lockBadge = LockBadge();
    return screen;
}

// Screens without the side modes, such as the flag scene, call BuildLevelScreen directly and so
// have no magic gallery.
LevelScreen BuildSideModeLevelScreen() {
    LevelScreen screen = BuildLevelScreen();
    screen.magicGallery = &BuildMagicGallery(screen.canvas->transform(), screen.uiPanel->transform());
    return screen;
}

game::UIManager& BuildGameScreen() {
    LevelScreen screen = BuildSideModeLevelScreen();
    auto& ui = GameObject::Create("UIManager").AddComponent<game::UIManager>();
    // Binds the shared references first; the calls below then add what only the main game screen
    // has. They reuse this one record, so its canvas and uiPanel must stay valid throughout.
    BindLevelScreen(screen, ui);
    ui.skinShop = screen.skinShop;
    BuildFlyButton(ui, screen);
    BuildFlagSelection(screen, ui);
    // The mode goes on the UIManager's own object, which is switched off and on again during this
    // call, so the UIManager goes through that as well.
    BuildChallengeMode(screen, ui.gameObject(), ui);
    // Comes last, when the caption has been bound, to show the saved level number at once.
    ui.LevelNumberText(game::Preferences::LevelNumber());
    return ui;
}

}  // namespace scenes
