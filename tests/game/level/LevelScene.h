/*
 * Builds a complete playable level in a test world and gives tests short ways to play it. The
 * LevelScene constructor lays out camera, audio, screen, strokes, markers, scratch cards and
 * palette, and connects them as the level code expects. Tests then queue pointer input, step
 * frames until something happens, and look at the objects through the kept pointers. Components
 * are added first and get their fields afterwards, so the layout stays between BeginBuild() and
 * EndBuild(). Flag levels swap the usual screen for one that records calls.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/LineRenderer.h"
#include "engine/RectTransform.h"
#include "engine/Shader.h"
#include "engine/SplineComputer.h"
#include "engine/SplineFollower.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/shaders/MaskShaders.h"
#include "game/core/AdCaller.h"
#include "game/core/Static.h"
#include "game/level/BoundingDragPositionType.h"
#include "game/level/CameraFocus.h"
#include "game/level/ColorButton.h"
#include "game/level/ColorManager.h"
#include "game/level/DrawArea.h"
#include "game/level/FlagScreen.h"
#include "game/level/LevelManager.h"
#include "game/level/Marker.h"
#include "game/level/PaintController.h"
#include "game/level/Pen.h"
#include "game/level/StrokesManager.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/ScratchCardManager.h"
#include "game/ui/GameAudio.h"
#include "game/ui/UIManager.h"
#include "support/TestWorld.h"

namespace leveltest {

using namespace engine;
using namespace game;

// Sets the texture size of the cards: a 4 x 4 card gets 128 x 128 pixels and a 1 x 1 region 32 x
// 32.
constexpr float kPixelsPerUnit = 32.0f;
// Where markers wait, well outside the picture, which reaches 2 units from the origin.
const Vector3 kFarPos{20.0f, 20.0f, 0.0f};

// A flag-mode screen that records what the level asks of it.
class RecordingFlagScreen : public FlagScreen {
  public:
    int completions = 0;
    std::vector<long> vibrations;

    // Makes this the current flag screen, and does not run the base class's Awake().
    void Awake() override { current = this; }
    // Counts without calling the base class, so a test can tell one completion from a repeated
    // one.
    void LevelComplete() override { ++completions; }
    void Vibrate(long milliseconds) override { vibrations.push_back(milliseconds); }
};

struct LevelOptions {
    // Must be at least 1, because BuildPaint() takes the first marker as its pointer.
    int strokes = 2;
    bool startPoint = true;
    // Per marker; a missing entry keeps the marker's default.
    std::vector<float> lineWidths = {};
    // Handed to the LevelManager unchanged.
    std::vector<int> inputEnabledLines = {};
    bool flagGame = false;
    // Cards per colour group.
    std::vector<int> groups = {1, 3};
    // One more than the three colours that BuildPaint() gives each group, so a palette does not
    // fill all the buttons.
    int paletteButtons = 4;
};

// Makes a new opaque white texture on each call, so filling one does not change another.
inline Texture2DPtr SolidTexture(int width, int height) {
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->Fill({255, 255, 255, 255});
    return texture;
}

// A card in Restore mode whose sprite surface covers size world units around centre; tip scratches it.
inline ScratchCardManager& MakeCard(const std::string& name, Transform* parent, Vector3 centre, Vector2 size,
                                    GameObject* tip) {
    // Card, manager and progress share this object and point at each other, while the sprite is on
    // a child. The tip may be null, as it is for the colour regions, which get none here.
    GameObject& object = GameObject::Create(name, parent);
    object.transform().SetPosition(centre);
    GameObject& surface = GameObject::Create(name + " Sprite", &object.transform());
    surface.AddComponent<SpriteRenderer>();
    auto& card = object.AddComponent<ScratchCard>();
    card.ToolTip = tip;
    auto& manager = object.AddComponent<ScratchCardManager>();
    manager.Card = &card;
    manager.Mode = ScratchCard::ScratchMode::Restore;
    // The pixel size is cut to whole numbers, so a size that is not a multiple of 1/32 unit gives
    // a slightly smaller surface.
    manager.ScratchSurfaceSprite = Sprite::Create(
        SolidTexture(static_cast<int>(size.x * kPixelsPerUnit), static_cast<int>(size.y * kPixelsPerUnit)),
        kPixelsPerUnit);
    manager.EraseTexture = SolidTexture(16, 16);
    manager.RenderType = ScratchCardManager::ScratchCardRenderType::SpriteRenderer;
    manager.SpriteCard = &surface;
    manager.MaskShader = Shader::Find(MaskShaders::kSurface);
    manager.BrushShader = Shader::Find(MaskShaders::kBrush);
    manager.MaskProgressShader = Shader::Find(MaskShaders::kProgress);
    manager.MaskProgressCutOffShader = Shader::Find(MaskShaders::kProgressCutOff);
    auto& progress = object.AddComponent<EraseProgress>();
    progress.Card = &card;
    manager.Progress = &progress;
    return manager;
}

// The lambda keeps its own copy of the name, because the template can be used after the argument
// is gone.
inline Template NamedObject(const std::string& name) {
    return Template(name,
                    [name](Transform* parent) -> GameObject& { return GameObject::Create(name, parent); });
}

// A main-mode (or flag-mode) level as a level template would lay it out, on a 4 x 4 picture at the
// origin: horizontal strokes from x = -2 to x = 2 at y = 1, -1, ..., one marker and one stroke card per
// stroke, colour groups of 1 x 1 regions side by side, and a palette. The screen is a UIManager, or a
// recording flag screen for flag levels.
class LevelScene {
  public:
    LevelScene(testsupport::TestWorld& tw, const LevelOptions& options = {}) : tw(tw) {
        // Input and the static flags outlive a test, so they are reset before anything is built
        // that might read them.
        Input::Reset();
        AdCaller::ispaint = false;
        AdCaller::isMegaLevel = false;
        Static::isMarkerAllowed = true;
        World& world = tw.world;
        world.BeginBuild();
        BuildCamera();
        GameObject::Create("AdCaller").AddComponent<AdCaller>();
        BuildAudio();
        // Exactly one of flagScreen and ui is set from here on. The screen comes before the level,
        // because BuildPaint() links the level to ui if there is one.
        if (options.flagGame) {
            flagScreen = &GameObject::Create("Flag Screen").AddComponent<RecordingFlagScreen>();
            flagScreen->tickBtn = &Inactive("Tick");
        } else {
            BuildScreen();
        }
        BuildLevel(options);
        world.EndBuild();
    }

    // These accessors do not check the index, which has to be below the matching count in the
    // options.
    StrokesManager& Stroke(int i) const { return *level->strokes[static_cast<std::size_t>(i)]; }
    Marker& MarkerOf(int i) const { return *level->markers[static_cast<std::size_t>(i)]; }
    ScratchCardManager& Line(int i) const { return *level->lines[static_cast<std::size_t>(i)]; }
    CardHolder& Group(int g) const { return paint->cardHolders[static_cast<std::size_t>(g)]; }
    // Gives the tick of whichever screen was built, so tests can be written once for both modes.
    GameObject& Tick() const { return ui ? *ui->tickBtn : *flagScreen->tickBtn; }

    // Goes through Camera::main(), so it needs the tagged camera from BuildCamera(). The depth is
    // dropped.
    static Vector2 ScreenOf(Vector3 world) {
        const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Queues the event without stepping a frame; the caller has to run the world for it to be
    // handled. Without an argument the press is at the world origin.
    void Press(Vector3 world = {}) { Input::QueuePointer({PointerAction::Press, ScreenOf(world)}); }
    void MoveTo(Vector3 world) { Input::QueuePointer({PointerAction::Move, ScreenOf(world)}); }
    // Lets go where the pointer is reported to be at the time of this call.
    void Release() { Input::QueuePointer({PointerAction::Release, Input::mousePosition()}); }

    // Steps frames until done() holds, for at most maxSeconds; false when it never held.
    template <typename Done>
    bool FramesUntil(Done done, float maxSeconds = 5.0f) {
        // Counts 60 frames to a second, so the default 5 s allows 300 frames.
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60.0f); ++frame) {
            // Tested before stepping, so a condition that already holds costs no frame.
            if (done())
                return true;
            tw.Frames(1);
        }
        // Looks once more, because the last frame may have made the condition true.
        return done();
    }
    // Holds the pointer until the current stroke is finished.
    void DrawCurrentStroke() {
        // Remembered before the press, since a change of this index is what marks the stroke as
        // finished. The pointer stays at the origin, away from the stroke at y = 1. If nothing
        // finishes within 5 s, the pointer is released all the same.
        const int stroke = level->currentStrokeIndex;
        Press();
        FramesUntil([&] { return level->currentStrokeIndex != stroke; });
        Release();
        tw.Frames(1);
    }
    // Lets the first marker arrive, then draws every stroke, waiting out each marker change.
    void DrawAllStrokes() {
        // Drawing starts after the first marker has had 1.3 s to come in from kFarPos. Each later
        // marker gets 0.75 s after the stroke before it.
        tw.Seconds(1.3f);
        for (int i = 0; i < static_cast<int>(level->strokes.size()); ++i) {
            DrawCurrentStroke();
            tw.Seconds(0.75f);
        }
    }
    // Sets every mask pixel of a card and measures it.
    static void SetMask(ScratchCardManager& card, std::uint8_t value) {
        // Filling the mask does not measure it, so UpdateProgress() has to follow. The card must
        // already have its RenderTexture, which MakeCard() does not create.
        card.Card->RenderTexture->Fill(value);
        card.Progress->UpdateProgress();
    }

    // Held by reference: the world must outlive the scene. The pointers below do not own their
    // objects and are invalid once those are destroyed.
    testsupport::TestWorld& tw;
    Camera* camera = nullptr;
    CameraFocus* focus = nullptr;
    GameAudio* audio = nullptr;
    UIManager* ui = nullptr;
    RecordingFlagScreen* flagScreen = nullptr;
    LevelManager* level = nullptr;
    PaintController* paint = nullptr;
    ColorManager* palette = nullptr;
    // In the same order as palette->colorButtons.
    std::vector<ColorButton*> buttons;
    GameObject* compliment = nullptr;
    GameObject* pictures = nullptr;
    LineRenderer* line = nullptr;
    // Three separate sprites, so a pointer comparison tells which one a point shows. Being member
    // initialisers, they exist before the constructor body passes them to the level.
    SpritePtr cross = Sprite::Create(SolidTexture(4, 4));
    SpritePtr dot = Sprite::Create(SolidTexture(4, 4));
    SpritePtr authoredPoint = Sprite::Create(SolidTexture(4, 4));

  private:
    static GameObject& Inactive(const std::string& name, Transform* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent);
        object.SetActive(false);
        return object;
    }

    void BuildCamera() {
        GameObject& object = GameObject::Create("Main Camera");
        // Camera::main() finds the camera by this tag.
        object.SetTag("MainCamera");
        object.transform().SetPosition({0, 0, -10});
        camera = &object.AddComponent<Camera>();
        focus = &object.AddComponent<CameraFocus>();
    }

    void BuildAudio() {
        GameObject& object = GameObject::Create("Audio");
        audio = &object.AddComponent<GameAudio>();
        audio->musicSource = &GameObject::Create("Music", &object.transform()).AddComponent<AudioSource>();
        audio->soundSource = &GameObject::Create("Sound", &object.transform()).AddComponent<AudioSource>();
    }

    void BuildScreen() {
        GameObject& object = GameObject::Create("Screen");
        ui = &object.AddComponent<UIManager>();
        // The tick, reset, hint and panels start hidden, so finding one active means the game
        // showed it. The level UI alone starts visible.
        ui->tickBtn = &Inactive("Tick", &object.transform());
        ui->ColorResetbtn = &Inactive("Colour Reset", &object.transform());
        ui->holdTextObject = &Inactive("Hold To Draw", &object.transform());
        ui->completePanel = &Inactive("Complete", &object.transform());
        ui->settingsPanel = &Inactive("Settings", &object.transform());
        ui->uiPanel = &GameObject::Create("Level UI", &object.transform());
        ui->lockObj = NamedObject("Lock");
    }

    void BuildLevel(const LevelOptions& options) {
        GameObject& root = GameObject::Create("Level");
        level = &root.AddComponent<LevelManager>();
        level->farPos = kFarPos;
        level->isFlagGame = options.flagGame;
        level->endsize = 1.5f;
        level->campos = 0.4f;
        level->inputEnabledLines = options.inputEnabledLines;
        level->crossSprite = cross;
        level->dotSprite = dot;
        pictures = &GameObject::Create("Pictures", &root.transform());
        level->spriteCardsParent = pictures;
        compliment = &Inactive("Compliment", &root.transform());
        level->compliment = compliment;
        // The end point is built in each level. The start point is optional, and startPoint stays
        // unset without it.
        GameObject& end = GameObject::Create("End", &root.transform());
        end.AddComponent<SpriteRenderer>().SetSprite(authoredPoint);
        level->endPoint = &end.transform();
        if (options.startPoint) {
            GameObject& start = GameObject::Create("Start", &root.transform());
            start.AddComponent<SpriteRenderer>().SetSprite(authoredPoint);
            level->startPoint = &start.transform();
        }
        GameObject& lineObject = GameObject::Create("Stroke Line", &root.transform());
        line = &lineObject.AddComponent<LineRenderer>();
        line->SetWidthMultiplier(0.3f);
        line->SetPositions({{-1, 0, 0}, {1, 0, 0}});
        level->lineRenderer = line;
        // Strokes come before the paint part, which reads the first marker.
        for (int i = 0; i < options.strokes; ++i)
            BuildStroke(root, i, options);
        BuildPaint(root, options);
    }

    void BuildStroke(GameObject& root, int i, const LevelOptions& options) {
        // Stroke 0 lies at y = 1 and stroke 1 at y = -1. A third would be at y = -3, below the 4 x
        // 4 picture.
        const float y = 1.0f - 2.0f * static_cast<float>(i);
        GameObject& strokeObject = GameObject::Create("Stroke " + std::to_string(i), &root.transform());
        auto& stroke = strokeObject.AddComponent<StrokesManager>();
        GameObject& before = GameObject::Create("Before", &strokeObject.transform());
        before.transform().SetPosition({0, y, 0});
        before.AddComponent<SpriteRenderer>();
        // Hidden at the start, while its counterpart "Before" is visible at the same place.
        GameObject& after = Inactive("After", &strokeObject.transform());
        after.AddComponent<SpriteRenderer>();
        after.AddComponent<BoxCollider2D>().SetSize({4, 0.5f});
        after.transform().SetPosition({0, y, 0});
        stroke.beforeStroke = &before;
        stroke.afterStroke = &after;
        auto& spline = strokeObject.AddComponent<SplineComputer>();
        // Runs from left to right, 4 units long, matching the width of the collider above.
        spline.SetPoints({{-2, y, 0}, {0, y, 0}, {2, y, 0}});
        stroke.spline = &spline;
        // Strokes, markers and lines each grow by one entry per call, so the same index means the
        // same stroke in all three.
        level->strokes.emplace_back(&stroke);

        GameObject& markerObject = GameObject::Create("Marker " + std::to_string(i), &root.transform());
        markerObject.transform().SetPosition(kFarPos);
        auto& marker = BuildMarker(markerObject);
        if (static_cast<std::size_t>(i) < options.lineWidths.size())
            marker.lineWidth = options.lineWidths[i];
        // The first marker alone starts active; the others wait for their stroke.
        if (i > 0)
            markerObject.SetActive(false);
        level->markers.emplace_back(&marker);

        // Stroke cards are authored closed: the controller opens each when its stroke begins.
        ScratchCardManager& card =
            MakeCard("Line " + std::to_string(i), &root.transform(), {0, 0, 0}, {4, 4}, &markerObject);
        card.Card->InputEnabled = false;
        level->lines.emplace_back(&card);
    }

    static Marker& BuildMarker(GameObject& object) {
        auto& marker = object.AddComponent<Marker>();
        marker.pen = &object.AddComponent<Pen>();
        // The marker object itself is the pen tip, and it is also the tool tip given to its stroke
        // card.
        marker.pen->PenToolTip = &object;
        marker.splineFollower = &object.AddComponent<SplineFollower>();
        auto& drag = object.AddComponent<BoundingDragPositionType>();
        // Dragging starts switched off, as the marker first follows splines.
        drag.SetEnabled(false);
        marker.dragBound = &drag;
        GameObject& pivot = GameObject::Create("Pivot", &object.transform());
        pivot.transform().SetLocalPosition({0.2f, -0.2f, 0});
        // Child order matters to code that uses indexes: the body is child 0, so "Skin 0" is child
        // 1.
        GameObject::Create("Body", &pivot.transform());
        GameObject::Create("Skin 0", &pivot.transform());
        GameObject::Create("Skin 1", &pivot.transform());
        marker.pivot = &pivot.transform();
        marker.nibSprite = &GameObject::Create("Nib", &object.transform()).AddComponent<SpriteRenderer>();
        marker.markerSprites.emplace_back(
            &GameObject::Create("Cap", &object.transform()).AddComponent<SpriteRenderer>());
        marker.nibLeft = Sprite::Create(SolidTexture(2, 2));
        marker.nibRight = Sprite::Create(SolidTexture(2, 2));
        marker.nibMid = Sprite::Create(SolidTexture(2, 2));
        return marker;
    }

    void BuildPaint(GameObject& root, const LevelOptions& options) {
        // Inactive while it is filled, and left so for the outline phase.
        GameObject& paintObject = Inactive("Paint", &root.transform());
        paint = &paintObject.AddComponent<PaintController>();
        paint->pointer = &level->markers[0]->transform();
        for (std::size_t g = 0; g < options.groups.size(); ++g) {
            CardHolder holder;
            const float y = 1.0f - 2.0f * static_cast<float>(g);
            const int cards = options.groups[g];
            for (int c = 0; c < cards; ++c) {
                // Regions lie side by side from x = -1: three cards have their centres at -1, 0
                // and 1 and cover -1.5 to 1.5.
                const Vector3 centre{-1.0f + static_cast<float>(c), y, 0};
                ScratchCardManager& card = MakeCard("Region " + std::to_string(g) + "." + std::to_string(c),
                                                    &paintObject.transform(), centre, {1, 1}, nullptr);
                // Switched off before the DrawArea is added, because activation would place a hint
                // whose template is not yet set.
                card.gameObject().SetActive(false);
                auto& hint = card.gameObject().AddComponent<DrawArea>();
                hint.spriteObject = Template("Hint", [](Transform* parent) -> GameObject& {
                    GameObject& object = GameObject::Create("Hint", parent);
                    object.AddComponent<SpriteRenderer>();
                    return object;
                });
                holder.cards.emplace_back(&card);
            }
            GameObject& area = GameObject::Create("Area " + std::to_string(g), &paintObject.transform());
            // Centres the area on its row of cards. Three cards give x = 0 and width 3, so -1.5 to
            // 1.5; one card gives x = -1 and width 1, so -1.5 to -0.5.
            area.transform().SetPosition({-1.5f + 0.5f * static_cast<float>(cards), y, 0});
            area.AddComponent<BoxCollider2D>().SetSize({static_cast<float>(cards), 1.0f});
            holder.boundingCollider = area.GetComponent<BoxCollider2D>();
            // Stores a copy, so the holder must be complete by now.
            paint->cardHolders.push_back(holder);
            ColorHolder colours;
            // Red rises by 0.1 per colour, which keeps the three apart. The palettes of different
            // groups are equal.
            for (int k = 0; k < 3; ++k)
                colours.colors.push_back({0.1f * static_cast<float>(k + 1), 0.5f, 0.2f, 1.0f});
            // One palette per group, at the same index as its card holder.
            paint->colorHolders.push_back(colours);
        }
        BuildPalette(options.paletteButtons);
        paint->colorManager = palette;
        level->paintController = paint;
        level->colorManager = palette;
        // A flag level has no UIManager to link.
        if (ui)
            ui->levelManager = level;
    }

    void BuildPalette(int count) {
        GameObject& canvasObject = GameObject::Create<RectTransform>("Palette Canvas");
        canvasObject.AddComponent<Canvas>();
        // Interface objects need a RectTransform and sit below a Canvas, unlike the world objects
        // above.
        GameObject& bar = GameObject::Create<RectTransform>("Palette", &canvasObject.transform());
        palette = &bar.AddComponent<ColorManager>();
        for (int k = 0; k < count; ++k) {
            GameObject& object =
                GameObject::Create<RectTransform>("Colour " + std::to_string(k), &bar.transform());
            object.AddComponent<Image>();
            object.AddComponent<Button>();
            auto& button = object.AddComponent<ColorButton>();
            // Buttons start hidden, so those a group needs have to be switched on by the game.
            object.SetActive(false);
            palette->colorButtons.emplace_back(&button);
            buttons.push_back(&button);
        }
    }
};

}  // namespace leveltest
