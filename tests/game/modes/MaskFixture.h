/*
 * Builds whole mask-mode levels in code, together with the scene around them. BuildLevel turns a
 * LevelLayout into strokes, markers, ink cards, a palette, a stamp pool and colour groups, all
 * wired into one level manager. MaskScene owns the world and registers the scenes; its loader
 * table calls BuildLevel when a level is made. A test creates a MaskScene, calls Load and steps
 * tw, then reaches the level through level() and paint(). The layout is read when a level is made
 * and tableSize when the scene is built, so changes to them must come earlier.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/LineRenderer.h"
#include "engine/Shader.h"
#include "engine/SplineComputer.h"
#include "engine/SplineFollower.h"
#include "engine/Sprite.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "engine/shaders/MaskShaders.h"
#include "game/core/AdCaller.h"
#include "game/core/Static.h"
#include "game/level/BoundingDragPositionType.h"
#include "game/level/CameraFocus.h"
#include "game/level/ColorButton.h"
#include "game/level/ColorManager.h"
#include "game/level/DrawArea.h"
#include "game/level/FlagScreen.h"
#include "game/level/Marker.h"
#include "game/level/Pen.h"
#include "game/level/StrokesManager.h"
#include "game/modes/MaskLevelLoader.h"
#include "game/modes/MaskLevelManager.h"
#include "game/modes/MaskPaint.h"
#include "game/modes/MaskPaintItem.h"
#include "game/modes/MaskPaintManager.h"
#include "game/modes/MaskSprite.h"
#include "game/modes/MaskUIManager.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/ScratchCardManager.h"
#include "game/services/RemoteConfigManager.h"
#include "support/TestWorld.h"

namespace masktest {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The side in pixels is also used as the pixels per unit, so the sprite measures one world unit at
// any resolution: 32 / 32 and 8 / 8 both give 1.
inline engine::SpritePtr Square(int pixels = 32) {
    auto texture = std::make_shared<engine::Texture2D>(pixels, pixels);
    texture->Fill(engine::Color32::From(engine::Color::white()));
    texture->Apply();
    return engine::Sprite::Create(texture, static_cast<float>(pixels));
}

// What a test level holds: strokes along horizontal lines one unit long, colour groups of unit squares
// side by side, and a pool of stamps.
struct LevelLayout {
    int strokes = 2;
    // One entry for each colour group, giving its number of items. checkCounts is indexed by the
    // same group number, so it needs at least as many entries.
    std::vector<int> groupItems{1, 2};
    std::vector<int> checkCounts{3, 4};
    int poolSize = 10;
    int colourHolders = 2;
    bool flagGame = false;
    float markerLineWidth = -1.0f;
    float lineRendererWidth = 0.25f;
};

// A minimal mask-mode level object built the way the level templates wire one.
inline GameObject& BuildLevel(const LevelLayout& layout, Transform* parent, const std::string& name) {
    GameObject& level = GameObject::Create(name, parent);
    auto& manager = level.AddComponent<game::MaskLevelManager>();
    // Strokes, ink cards, stamps and colour items all hang under this object, while markers,
    // palette and paint controller sit directly under the level.
    GameObject& picture = GameObject::Create("Picture", &level.transform());
    manager.spriteCardsParent = &picture;
    // Markers wait here. In MaskScene the camera shows heights from -5 to 5, so -9 is well below
    // the visible area.
    manager.farPos = {0.0f, -9.0f, 0.0f};
    manager.endsize = 1.2f;
    manager.campos = -1.0f;
    manager.isFlagGame = layout.flagGame;
    manager.startPoint = &GameObject::Create("Start", &level.transform()).transform();
    manager.startPoint->gameObject().AddComponent<engine::SpriteRenderer>();
    manager.endPoint = &GameObject::Create("End", &level.transform()).transform();
    manager.endPoint->gameObject().AddComponent<engine::SpriteRenderer>();
    manager.compliment = &GameObject::Create("Compliment", &level.transform());
    manager.compliment->SetActive(false);
    GameObject& line = GameObject::Create("Line", &level.transform());
    manager.lineRenderer = &line.AddComponent<engine::LineRenderer>();
    manager.lineRenderer->SetWidthMultiplier(layout.lineRendererWidth);

    for (int i = 0; i < layout.strokes; ++i) {
        // Strokes are stacked half a unit apart: the two default ones lie at heights 0 and 0.5.
        const float y = 0.5f * static_cast<float>(i);
        GameObject& stroke = GameObject::Create("Stroke " + std::to_string(i), &picture.transform());
        GameObject& before = GameObject::Create("Guide", &stroke.transform());
        before.AddComponent<engine::SpriteRenderer>();
        GameObject& after = GameObject::Create("Done", &stroke.transform());
        after.AddComponent<engine::SpriteRenderer>();
        after.AddComponent<engine::BoxCollider2D>();
        // A stroke begins with its guide shown and its finished picture hidden.
        after.SetActive(false);
        auto& spline = stroke.AddComponent<engine::SplineComputer>();
        spline.SetPoints({{-0.5f, y, 0.0f}, {0.5f, y, 0.0f}});
        auto& strokes = stroke.AddComponent<game::StrokesManager>();
        strokes.beforeStroke = &before;
        strokes.afterStroke = &after;
        strokes.spline = &spline;

        GameObject& markerObject = GameObject::Create("Marker " + std::to_string(i), &level.transform());
        markerObject.transform().SetPosition(manager.farPos);
        GameObject& pivot = GameObject::Create("Pivot", &markerObject.transform());
        auto& marker = markerObject.AddComponent<game::Marker>();
        marker.pivot = &pivot.transform();
        marker.lineWidth = layout.markerLineWidth;
        marker.splineFollower = &markerObject.AddComponent<engine::SplineFollower>();
        marker.pen = &markerObject.AddComponent<game::Pen>();
        // The marker object serves as the tip for the pen here and for the ink card below, so both
        // follow the same position.
        marker.pen->PenToolTip = &markerObject;
        marker.dragBound = &markerObject.AddComponent<game::BoundingDragPositionType>();
        marker.dragBound->SetEnabled(false);
        // Only the first marker starts active; the others exist but are switched off.
        markerObject.SetActive(i == 0);

        GameObject& cardObject = GameObject::Create("Ink " + std::to_string(i), &picture.transform());
        auto& card = cardObject.AddComponent<game::ScratchCard>();
        card.ToolTip = &markerObject;
        auto& progress = cardObject.AddComponent<game::EraseProgress>();
        progress.Card = &card;
        GameObject& surface = GameObject::Create("Ink Sprite", &cardObject.transform());
        surface.AddComponent<engine::SpriteRenderer>().SetSprite(Square());
        auto& cardManager = cardObject.AddComponent<game::ScratchCardManager>();
        cardManager.Card = &card;
        cardManager.Progress = &progress;
        cardManager.RenderType = game::ScratchCardManager::ScratchCardRenderType::SpriteRenderer;
        cardManager.SpriteCard = &surface;
        // The card is given the very sprite that its renderer already shows, so the two cannot
        // differ.
        cardManager.ScratchSurfaceSprite = surface.GetComponent<engine::SpriteRenderer>()->sprite();
        cardManager.Mode = game::ScratchCard::ScratchMode::Restore;
        cardManager.MaskShader = engine::Shader::Find(engine::MaskShaders::kSurface);
        cardManager.BrushShader = engine::Shader::Find(engine::MaskShaders::kBrush);
        cardManager.MaskProgressShader = engine::Shader::Find(engine::MaskShaders::kProgress);
        cardManager.MaskProgressCutOffShader = engine::Shader::Find(engine::MaskShaders::kProgressCutOff);

        // The three lists grow together, so index i names a stroke, its marker and its ink card.
        // Anything added for a stroke has to keep them in step.
        manager.strokes.push_back(&strokes);
        manager.markers.push_back(&marker);
        manager.lines.push_back(&cardManager);
    }

    GameObject& paletteObject = GameObject::Create("Palette", &level.transform());
    auto& palette = paletteObject.AddComponent<game::ColorManager>();
    // Five buttons are made, all hidden, while each colour holder below has three colours, so a
    // holder never needs more buttons than there are.
    for (int b = 0; b < 5; ++b) {
        GameObject& button = GameObject::Create("Colour " + std::to_string(b), &paletteObject.transform());
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>();
        palette.colorButtons.push_back(&button.AddComponent<game::ColorButton>());
        button.SetActive(false);
    }
    manager.colorManager = &palette;

    GameObject& paintObject = GameObject::Create("Mask Paint", &level.transform());
    auto& paint = paintObject.AddComponent<game::MaskPaintManager>();
    auto& stamps = paintObject.AddComponent<game::MaskPaint>();
    stamps.maskDistance = 0.1f;
    // The stamps are created ahead of time and start inactive. A small poolSize gives a test a
    // pool that runs out sooner.
    for (int s = 0; s < layout.poolSize; ++s) {
        GameObject& stamp = GameObject::Create("Stamp " + std::to_string(s), &picture.transform());
        auto& grow = stamp.AddComponent<game::MaskSprite>();
        // Each stamp names its own transform as the mask, with sizes running from 0.2 to 1.0.
        grow.mask = &stamp.transform();
        grow.start = 0.2f;
        grow.final = 1.0f;
        grow.speed = 8.0f;
        stamp.AddComponent<engine::SpriteMask>().SetSprite(Square(8));
        stamp.SetActive(false);
        stamps.maskPool.push_back(&stamp);
    }
    paint.maskPaint = &stamps;
    paint.colorManager = &palette;
    // Takes the first marker without checking, so a layout needs at least one stroke.
    paint.pointer = &manager.markers[0]->transform();
    // Runs on across all groups, so no two items share a place.
    float x = 0.0f;
    for (std::size_t g = 0; g < layout.groupItems.size(); ++g) {
        game::CardHolderMask group;
        GameObject& area = GameObject::Create("Area " + std::to_string(g), &picture.transform());
        auto& box = area.AddComponent<engine::BoxCollider2D>();
        box.SetSize({static_cast<float>(layout.groupItems[g]), 1.0f});
        // Items sit at whole units from x onwards, so the centre of n of them is x + (n - 1) / 2.
        // With the default layout, group 0 has its item at 0 and its box from -0.5 to 0.5. Group 1
        // has items at 2 and 3, so its centre is 2.5 and its box spans 1.5 to 3.5.
        area.transform().SetPosition({x + 0.5f * static_cast<float>(layout.groupItems[g] - 1), 0.0f, 0.0f});
        group.boundingCollider = &box;
        group.checkCount = layout.checkCounts[g];
        // x advances together with k, and after the loop it stands one unit past the last item.
        for (int k = 0; k < layout.groupItems[g]; ++k, x += 1.0f) {
            GameObject& itemObject = GameObject::Create("Item " + std::to_string(g) + "." + std::to_string(k),
                                                        &picture.transform());
            itemObject.transform().SetPosition({x, 0.0f, 0.0f});
            auto& item = itemObject.AddComponent<game::MaskPaintItem>();
            item.sprite = Square();
            // All three layers get a renderer but start hidden; the picture itself is held by the
            // item's sprite field.
            for (auto* layer : {&item.front, &item.back, &item.final}) {
                GameObject& layerObject = GameObject::Create("Layer", &itemObject.transform());
                *layer = &layerObject.AddComponent<engine::SpriteRenderer>();
                layerObject.SetActive(false);
            }
            auto& hint = itemObject.AddComponent<game::DrawArea>();
            // The hint object is created only when the template is instantiated, under the parent
            // passed in then. The component that uses it starts disabled.
            hint.spriteObject = engine::Template("Hint", [](Transform* parentOfHint) -> GameObject& {
                GameObject& h = GameObject::Create("Hint", parentOfHint);
                h.AddComponent<engine::SpriteRenderer>();
                return h;
            });
            hint.SetEnabled(false);
            group.items.push_back(&item);
        }
        // The group is copied into the list, so its collider, count and items must be complete by
        // this point.
        paint.cardHolders.push_back(group);
        // Leaves a gap of one unit, so the boxes of neighbouring groups never touch.
        x += 1.0f;
    }
    // Every holder offers red, green and blue in that order. The number of holders is independent
    // of the number of groups, so a test that changes one may need to change the other.
    for (int c = 0; c < layout.colourHolders; ++c) {
        paint.colorHolders.push_back(
            {{{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}}});
    }
    // Painting starts switched off, after all its parts are wired; the manager keeps the reference
    // needed to reach it.
    paintObject.SetActive(false);
    manager.paintController = &paint;
    return level;
}

// Counts how often the flag screen was asked to finish a level or to vibrate.
struct FlagScreenStandIn : game::FlagScreen {
    // Becomes the current flag screen when it awakes, so adding it to an object is all a test has
    // to do. The last one to awake takes over.
    void Awake() override { current = this; }
    void LevelComplete() override { ++completions; }
    // The duration is ignored; only the number of requests counts.
    void Vibrate(long) override { ++vibrations; }
    int completions = 0;
    int vibrations = 0;
};

// A "GameMask" scene (build index 1) with its screen controller, panels and a loader over `tableSize`
// copies of the test level; "Game" (2) only counts its loads.
struct MaskScene {
    explicit MaskScene(LevelLayout layout = {}, int tableSize = 13) : layout(layout), tableSize(tableSize) {
        engine::Input::Reset();
        // These settings are static and keep their values between tests, so each scene starts by
        // setting them. A test that wants other values changes them after constructing the
        // MaskScene.
        game::Static::isMarkerAllowed = true;
        game::RemoteConfigManager::useLoadingOnNext = false;
        game::RemoteConfigManager::usePopup = true;
        game::RemoteConfigManager::useFlagPopup = true;
        tw.world.scenes().Register(0, "Loading", [] {});
        // Registering builds nothing; Build runs each time scene 1 is loaded.
        tw.world.scenes().Register(1, "GameMask", [this] { Build(); });
        tw.world.scenes().Register(2, "Game", [this] { ++gameLoads; });
    }
    ~MaskScene() { engine::Input::Reset(); }

    // Remote configuration object that survives the scene loads, holding the given order.
    void RemoteOrder(std::vector<std::int32_t> order) {
        // The object is created only when none exists, so a second call replaces the order held by
        // the same object.
        if (!game::RemoteConfigManager::Instance)
            GameObject::Create("Remote").AddComponent<game::RemoteConfigManager>();
        game::RemoteConfigManager::Instance->levelList =
            std::make_shared<game::LevelData>(game::LevelData{order});
    }

    // Performs the load at once but steps no frame, so a test still has to advance tw before
    // relying on anything that happens in a frame.
    void Load() {
        tw.world.scenes().RequestLoad(1);
        tw.world.LoadPendingScene();
    }

    engine::Ref<GameObject> Panel(const char* name, bool active) {
        // Parents the panel to the UI manager, so ui must be assigned first, as Build does.
        GameObject& object = GameObject::Create(name, &ui->transform());
        object.SetActive(active);
        return &object;
    }

    void Build() {
        ++maskLoads;
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &cameraObject.AddComponent<engine::Camera>();
        // An orthographic size is half the visible height, so this camera shows ten units from top
        // to bottom.
        camera->SetOrthographicSize(5.0f);
        cameraObject.AddComponent<game::CameraFocus>();
        GameObject::Create("AdCaller").AddComponent<game::AdCaller>();
        ui = &GameObject::Create("MaskUIManager").AddComponent<game::MaskUIManager>();
        ui->uiPanel = Panel("UI", true);
        ui->completePanel = Panel("Complete", false);
        ui->flasheffect = Panel("Flash", false);
        ui->particles = Panel("Particles", false);
        ui->loadingPanel = Panel("Loading", false);
        ui->tickBtn = Panel("Tick", false);
        ui->ColorResetbtn = Panel("ColorReset", false);
        ui->holdTextObject = Panel("Hold", false);
        ui->flagPopup = Panel("Flag Popup", false);
        ui->levelNumberText = &Panel("Caption", true)->AddComponent<engine::Text>();
        ui->levelImage = &Panel("Picture", true)->AddComponent<engine::Image>();
        for (int i = 0; i < tableSize; ++i) {
            // This list is not emptied between loads. With 13 levels, the second load's pictures
            // sit at indices 13 to 25, while the new UI manager's own list again starts at 0.
            pictures.push_back(Square(2));
            ui->levelSprites.push_back(pictures.back());
        }
        auto& loader = GameObject::Create("MaskLevelLoader").AddComponent<game::MaskLevelLoader>();
        for (int i = 0; i < tableSize; ++i) {
            const std::string name = "Level " + std::to_string(i);
            // The name is copied for the later call, but the layout is read through this object
            // when the level is made, so changing it affects every level made afterwards.
            loader.levels.emplace_back(name, [this, name](Transform* parent) -> GameObject& {
                return BuildLevel(layout, parent, name);
            });
        }
        // The local variable hides the member of the same name, hence the explicit this.
        this->loader = &loader;
    }

    // Follows a static instance without checking it, so a level must have been created first.
    // paint() depends on it in the same way.
    game::MaskLevelManager& level() const { return *game::MaskLevelManager::instance; }
    game::MaskPaintManager& paint() const { return *level().paintController; }

    // The pointer at a world point, in screen pixels.
    static engine::PointerEvent At(engine::PointerAction action, Vector3 world) {
        // Needs a main camera, so it works only after the scene has been built. The depth is
        // dropped, as a pointer event has two coordinates.
        Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        return {action, {screen.x, screen.y}};
    }

    LevelLayout layout;
    int tableSize;
    testsupport::TestWorld tw;
    // These three references are set by Build and point at the objects of the latest load.
    engine::Ref<engine::Camera> camera;
    engine::Ref<game::MaskUIManager> ui;
    engine::Ref<game::MaskLevelLoader> loader;
    std::vector<engine::SpritePtr> pictures;
    // Counts how often the mask scene was built, so a test can tell a reload from staying on the
    // same screen.
    int maskLoads = 0;
    int gameLoads = 0;
};

}  // namespace masktest
