/*
 * Builds the panel on which kept pictures are browsed and viewed, as a tree of nodes around one
 * MyPictures component. The builders create the nodes, store pointers to them in the component's
 * fields and bind the buttons to its methods, so the component must exist before they run. The
 * order in which siblings are created decides what covers what: the grid first, the title bar and
 * footer over it, the viewer over them all.
 */
#include "scenes/MyPicturesPanel.h"

#include "content/ArtStyle.h"
#include "engine/UiBuilder.h"
#include "game/core/Strings.h"
#include "game/ui/MyPictures.h"
#include "scenes/GameScreen.h"
#include "scenes/ScreenArt.h"

namespace scenes {

using content::ArtStyle;
using content::Icon;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::UiBuilder;
using engine::Vector2;
using Place = UiBuilder::Place;

namespace {

// Anchors are fractions of the parent with y pointing up, so offsets from a top anchor are
// negative and those from a bottom anchor positive.
constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
// Has to stay fully opaque: the bars hide scrolled rows and the viewer hides the grid with it.
constexpr Color kBackdrop{0.98f, 0.95f, 0.9f, 1.0f};
// The grid shows between the title bar and a strip at the bottom, which cover rows scrolled past.
constexpr float kHeaderHeight = 260.0f;
constexpr float kFooterHeight = 60.0f;
const Vector2 kActionSize{300.0f, 130.0f};
const Vector2 kVideoSize{420.0f, 130.0f};
// A label sits inside its button, so all it shows can be hit.
const Vector2 kLabelInset{20.0f, 20.0f};
const Vector2 kBarSize{700.0f, 40.0f};

// A full-screen rectangle of backdrop that catches the pointer.
void Backdrop(GameObject& object) {
    UiBuilder::AddImage(object, nullptr, kBackdrop, true);
}

// A strip across the full width, along the edge the anchor names. Both vertical anchors are equal,
// so the height given is the bar's real height, not a difference from the panel's.
GameObject& Bar(const std::string& name, Transform& panel, Vector2 anchor, float height) {
    GameObject& bar =
        UiBuilder::Node(name, panel, {{0.0f, anchor.y}, {1.0f, anchor.y}, {0.0f, 0.0f}, {0.0f, height}});
    // The pivot sits on the same edge as the anchor, so the bar extends inwards: with kTop its
    // upper edge meets the panel's and the height hangs down from there.
    bar.GetComponent<engine::RectTransform>()->SetPivot(anchor);
    Backdrop(bar);
    return bar;
}

void BuildGrid(game::MyPictures& pictures, GameObject& panel) {
    // Stretched over the panel, then cut by both bars: 320 units less height and a centre moved by
    // (60 - 260) / 2 = -100. On a panel 1920 high that gives 1600 units, ending 260 below the top
    // and 60 above the bottom.
    GameObject& window = UiBuilder::Node("Window", panel.transform(),
                                         {{0.0f, 0.0f},
                                          {1.0f, 1.0f},
                                          {0.0f, (kFooterHeight - kHeaderHeight) / 2.0f},
                                          {0.0f, -kHeaderHeight - kFooterHeight}});
    // Made without height. Anchor and pivot are both at the top, so whatever height it is given
    // later extends downwards and the first row keeps its place.
    GameObject& content = UiBuilder::Node(
        "Content", window.transform(),
        Place::At(kTop, {0.0f, 0.0f}, {game::MyPictures::kColumns * game::MyPictures::kCellStep, 0.0f}));
    content.GetComponent<engine::RectTransform>()->SetPivot(kTop);
    // Hangs from the window and not from the content, so scrolling the content does not move it.
    GameObject& empty = UiBuilder::Node("Empty", window.transform(), Place::Fill());
    Label("Text", empty.transform(), Place::At(kMiddle, {0.0f, 120.0f}, {900.0f, 90.0f}),
          game::TextKeys::NoPicturesYet, 54, ArtStyle::slate);
    pictures.window = window.GetComponent<engine::RectTransform>();
    pictures.content = content.GetComponent<engine::RectTransform>();
    pictures.emptyNote = &empty;
    const int cell = static_cast<int>(game::MyPictures::kCellSize);
    // Drawn at the cell's own size, one pixel per canvas unit.
    pictures.cellFace = ScreenArt::Card(cell, cell, 32.0f, ArtStyle::paper);
}

// One pill of the viewer's bottom row, x units from the middle; the caller binds the click. The
// pills are 300 wide and placed at -330, 0 and 330, which leaves gaps of 30 and a row 960 wide,
// inside the design width of 1080. A wider pill or a fourth one needs new offsets.
engine::Button& ActionButton(const std::string& name, Transform& parent, float x, const std::string& text,
                             Color color) {
    GameObject& button = UiBuilder::Node(name, parent, Place::At(kBottom, {x, 150.0f}, kActionSize));
    engine::Button& face = UiBuilder::AddButton(
        button, ScreenArt::Pill(static_cast<int>(kActionSize.x), static_cast<int>(kActionSize.y), color));
    Label("Text", button.transform(), Place::At(kMiddle, {}, kActionSize - kLabelInset), text, 46,
          ArtStyle::paper);
    return face;
}

// "Save video", and the bar that stands in its place while the video is written.
void BuildVideoControls(game::MyPictures& pictures, Transform& viewer) {
    GameObject& button =
        UiBuilder::Node("Save Video", viewer, Place::At(kBottom, {0.0f, 335.0f}, kVideoSize));
    UiBuilder::AddButton(button, ScreenArt::Pill(static_cast<int>(kVideoSize.x),
                                                 static_cast<int>(kVideoSize.y), ArtStyle::grape))
        .onClick.Add(CallOn(pictures, &game::MyPictures::SaveVideo));
    Label("Text", button.transform(), Place::At(kMiddle, {}, kVideoSize - kLabelInset),
          game::TextKeys::SaveVideo, 44, ArtStyle::paper);
    // Uses the button's anchor and offset, so one can be swapped for the other without moving
    // anything else.
    GameObject& bar = UiBuilder::Node("Video Progress", viewer, Place::At(kBottom, {0.0f, 335.0f}, kBarSize));
    UiBuilder::AddImage(
        bar, ScreenArt::Pill(static_cast<int>(kBarSize.x), static_cast<int>(kBarSize.y),
                             Color{ArtStyle::slate.r, ArtStyle::slate.g, ArtStyle::slate.b, 0.3f}));
    GameObject& fill = UiBuilder::Node("Fill", bar.transform(), Place::Fill());
    engine::Image& filled = UiBuilder::AddImage(
        fill, ScreenArt::Pill(static_cast<int>(kBarSize.x), static_cast<int>(kBarSize.y), ArtStyle::grape));
    // Filling cuts the pill off instead of squeezing it, so its rounded end keeps its shape: at
    // 0.5 half of the 700 units show.
    filled.SetType(engine::Image::Type::Filled);
    filled.SetFillMethod(engine::Image::FillMethod::Horizontal);
    filled.SetFillAmount(0.0f);
    // The button is the one that shows at first; the component gets both objects so that it can
    // swap them.
    bar.SetActive(false);
    pictures.videoButton = &button;
    pictures.videoProgress = &bar;
    pictures.videoProgressFill = &filled;
}

void BuildViewer(game::MyPictures& pictures, GameObject& panel) {
    GameObject& viewer = UiBuilder::Node("Viewer", panel.transform(), Place::Fill());
    Backdrop(viewer);
    // On the 1080 x 1920 design this is 980 x 1220 with its centre 60 above the middle, leaving
    // 290 units at the top for the caption and 410 at the bottom for the status and the buttons.
    // Moving those controls means adjusting these numbers too.
    GameObject& image = UiBuilder::Node("Picture", viewer.transform(),
                                        {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 60.0f}, {-100.0f, -700.0f}});
    engine::Image& picture = UiBuilder::AddImage(image, nullptr);
    picture.SetPreserveAspect(true);
    pictures.viewer = &viewer;
    pictures.viewerImage = &picture;
    // The caption and the status are written by the screen as it shows a picture.
    pictures.viewerCaption =
        &UiBuilder::Label("Caption", viewer.transform(), Place::At(kTop, {0.0f, -150.0f}, {800.0f, 140.0f}),
                          std::string(), 70, ArtStyle::ink, engine::Text::FontStyle::Bold);
    pictures.viewerStatus =
        &UiBuilder::Label("Status", viewer.transform(), Place::At(kBottom, {0.0f, 245.0f}, {1000.0f, 60.0f}),
                          std::string(), 30, ArtStyle::slate);
    BuildVideoControls(pictures, viewer.transform());
    ActionButton("Save", viewer.transform(), -330.0f, game::TextKeys::Save, ArtStyle::mint)
        .onClick.Add(CallOn(pictures, &game::MyPictures::Save));
    ActionButton("Colour Again", viewer.transform(), 0.0f, game::TextKeys::ColourAgain, ArtStyle::coral)
        .onClick.Add(CallOn(pictures, &game::MyPictures::ColourAgain));
    engine::Button& watch =
        ActionButton("Watch", viewer.transform(), 330.0f, game::TextKeys::Watch, ArtStyle::sky);
    watch.onClick.Add(CallOn(pictures, &game::MyPictures::Watch));
    // The component gets this button's object as well, which it does not for Save and Colour
    // Again.
    pictures.watchButton = &watch.gameObject();
    // Goes through the component, whereas the title bar's Close switches the whole panel off
    // directly.
    IconButton("Back", viewer.transform(), kTopLeft, {110.0f, -150.0f}, 130.0f, Icon::Back)
        .onClick.Add(CallOn(pictures, &game::MyPictures::CloseViewer));
}

// The opener hangs from the in-level controls and not from the panel, because a child of the panel
// would vanish with it while it is closed.
void BuildOpener(GameObject& panel, Transform& ui) {
    SideModeOpener("My Pictures", ui, 2, ArtStyle::mint, content::IconArt::Draw(Icon::Gallery, 80),
                   game::TextKeys::MyPicturesOpener)
        .onClick.Add(Toggle(panel, true));
}

}  // namespace

GameObject& BuildMyPictures(Transform& canvas, Transform& ui) {
    GameObject& panel = UiBuilder::Node("My Pictures Panel", canvas, Place::Fill());
    Backdrop(panel);
    auto& pictures = panel.AddComponent<game::MyPictures>();
    BuildGrid(pictures, panel);
    GameObject& header = Bar("Header", panel.transform(), kTop, kHeaderHeight);
    Label("Title", header.transform(), Place::At(kMiddle, {0.0f, -20.0f}, {600.0f, 110.0f}),
          game::TextKeys::MyPictures, 76, ArtStyle::ink);
    IconButton("Close", header.transform(), kTopRight, {-110.0f, -130.0f}, 130.0f, Icon::Close)
        .onClick.Add(Toggle(panel, false));
    Bar("Footer", panel.transform(), kBottom, kFooterHeight);
    // Built after both bars so that it also covers the title bar with its Close button; the viewer
    // is left by its own Back.
    BuildViewer(pictures, panel);
    BuildOpener(panel, ui);
    panel.SetActive(false);
    return panel;
}

}  // namespace scenes
