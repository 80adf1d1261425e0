/*
 * Assembles the flag scene from the shared level screen, a painted backdrop and two game objects.
 * BuildFlagGameScene fixes the order: backdrop and screen first, then the manager bound to them,
 * and last the loader with its level table. The backdrop is painted with Cairo in two versions;
 * the plain one goes on the image at once and the one with rays is handed to the manager. Button
 * clicks go to the manager, except the privacy button, which needs none.
 */
#include "scenes/FlagGameScene.h"

#include <cmath>

#include "content/ArtStyle.h"
#include "content/CairoCanvas.h"
#include "content/IconArt.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/UiBuilder.h"
#include "game/modes/FlagLevelLoader.h"
#include "game/modes/FlagManager.h"
#include "game/ui/ScreenFlow.h"
#include "scenes/GameScreen.h"
#include "scenes/LevelScreenBasics.h"
#include "scenes/templates/FlagLevelTemplate.h"
#include "scenes/templates/LevelTable.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using Place = UiBuilder::Place;

namespace {

const engine::Vector2 kDesignSize{1080.0f, 1920.0f};
// Behind every sprite of the level.
constexpr int kBackdropSortingOrder = -100;
// Smooth enough to be drawn small and stretched over the screen.
constexpr int kBackdropWidth = 270;
// 270 by 480 is a quarter of the design size on each side, so stretching it over the screen keeps
// its shape.
constexpr int kBackdropHeight = 480;
constexpr int kRays = 16;
constexpr double kPi = 3.14159265358979323846;

// A soft sky fading into paper; at completion, sunny rays burst from behind the flag.
engine::SpritePtr Backdrop(bool complete) {
    content::CairoCanvas canvas(kBackdropWidth, kBackdropHeight);
    cairo_t* cr = canvas.context();
    // Cairo's y axis points down, so offset 0 is the top of the picture and offset 1 the bottom.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kBackdropHeight);
    const Color top = complete ? content::ArtStyle::sunny : Color{0.80f, 0.90f, 1.0f};
    cairo_pattern_add_color_stop_rgb(sky, 0.0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sky, 1.0, 0.98, 0.95, 0.90);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // The context holds its own reference to its source, so this gives up only the one from
    // creation; without it the pattern would leak.
    cairo_pattern_destroy(sky);
    if (complete) {
        const double cx = kBackdropWidth / 2.0;
        // Measured from the top: 0.4 of 480 is 192, a little above the middle.
        const double cy = kBackdropHeight * 0.4;
        // Long enough to leave the picture in each direction: the farthest corner is about 318
        // pixels from the centre (135, 192), and the rays reach 480.
        const double reach = kBackdropHeight;
        cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.35);
        for (int i = 0; i < kRays; ++i) {
            const double a0 = 2.0 * kPi * i / kRays;
            const double a1 = a0 + kPi / kRays;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + reach * std::cos(a0), cy + reach * std::sin(a0));
            cairo_line_to(cr, cx + reach * std::cos(a1), cy + reach * std::sin(a1));
            cairo_close_path(cr);
        }
        // All triangles are filled as one path. They meet only at the centre, so the white keeps
        // the same strength along each ray.
        cairo_fill(cr);
    }
    return engine::Sprite::Create(canvas.ToTexture(complete ? "Flag Backdrop Complete" : "Flag Backdrop"),
                                  100.0f);
}

engine::Image& BuildBackdrop() {
    engine::Canvas& canvas =
        UiBuilder::ScaledCanvas("Backdrop Canvas", nullptr, engine::Canvas::RenderMode::ScreenSpaceCamera,
                                kDesignSize, 0.0f, kBackdropSortingOrder);
    // The camera is looked up once, while building, so the main camera has to exist by then.
    canvas.SetWorldCamera(engine::Camera::main());
    GameObject& panel = UiBuilder::Node("Background", canvas.transform(), Place::Fill());
    return UiBuilder::AddImage(panel, Backdrop(false));
}

// Copies the screen's references to the manager and wires the clicks. It must run once per screen,
// since a second call would add each handler again.
void BindFlagScreen(const LevelScreen& screen, game::FlagManager& manager) {
    manager.levelNumberText = screen.caption;
    manager.levelImage = screen.levelImage;
    manager.uiPanel = screen.uiPanel;
    manager.completePanel = screen.completePanel;
    manager.tickBtn = screen.tickBtn;
    manager.holdTextObject = screen.holdText;
    manager.particles = screen.particles;
    // The flag screen shows its completion in the screen's own colour from the start.
    screen.completeRibbon->SetColor(screen.completeTint);
    screen.nextButton->onClick.Add(CallOn(manager, &game::FlagManager::NextLevel));
    screen.restartButton->onClick.Add(CallOn(manager, &game::FlagManager::RestartScene));
    screen.skipButton->onClick.Add(CallOn(manager, &game::FlagManager::SkipLevel));
    screen.tickButton->onClick.Add(CallOn(manager, &game::FlagManager::TickBtnPressed));
    screen.colorResetButton->onClick.Add(CallOn(manager, &game::FlagManager::ColorReset));
    screen.privacyButton->onClick.Add(&game::ScreenFlow::OpenPrivacyPolicy);
}

// With the in-level controls: the way back during play, where the completion screen's next leads
// back once the flag is finished.
void BuildBackButton(const LevelScreen& screen, game::FlagManager& manager) {
    // As a child of uiPanel the button hides and shows with the other controls. Its x of 100 from
    // the left lines it up under the settings button.
    GameObject& back = UiBuilder::Node("Back", screen.uiPanel->transform(),
                                       Place::At({0.0f, 1.0f}, {100.0f, -290.0f}, {140.0f, 140.0f}));
    UiBuilder::AddButton(back, content::IconArt::Draw(content::Icon::Back, 140))
        .onClick.Add(CallOn(manager, &game::FlagManager::BackPressed));
}

}  // namespace

void BuildFlagGameScene() {
    BuildLevelScreenBasics();
    engine::Image& backdrop = BuildBackdrop();
    LevelScreen screen = BuildLevelScreen();
    auto& manager = GameObject::Create("FlagManager").AddComponent<game::FlagManager>();
    BindFlagScreen(screen, manager);
    BuildBackButton(screen, manager);
    manager.bgPanel = &backdrop;
    // Only the completion picture needs a field of its own, as the plain one already sits on the
    // image that bgPanel refers to.
    manager.bgCompleteSprite = Backdrop(true);
    manager.levelSprites = LevelThumbnails(kFlagTable);
    // The controls appear once the flag is there.
    screen.uiPanel->SetActive(false);
    // The loader comes after the screen controller, which it hands the level count on creation.
    auto& loader = GameObject::Create("FlagLevelLoader").AddComponent<game::FlagLevelLoader>();
    loader.levels = LevelTableReferences(kFlagTable, FlagLevelTemplate);
    manager.levelLoader = &loader;
}

}  // namespace scenes
