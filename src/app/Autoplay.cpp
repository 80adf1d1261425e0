#include "app/Autoplay.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <sstream>
#include <utility>

#include "app/FlagAutoplay.h"
#include "app/MagicAutoplay.h"
#include "app/MegaAutoplay.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider2D.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/SplineFollower.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/core/Preferences.h"
#include "game/core/Static.h"
#include "game/level/CardHolder.h"
#include "game/level/ColorButton.h"
#include "game/level/ColorManager.h"
#include "game/level/LevelManager.h"
#include "game/level/Marker.h"
#include "game/level/PaintController.h"
#include "game/level/Pen.h"
#include "game/modes/CardHolderMask.h"
#include "game/modes/MaskLevelManager.h"
#include "game/modes/MaskPaintManager.h"
#include "game/scratch/ScratchCardManager.h"

namespace app {

using engine::Vector2;
using engine::Vector3;

namespace {

// Buttons a player presses to move on, most urgent first: whatever covers the screen is closed
// before the screen underneath is answered.
const std::array<const char*, 6> kButtonsToPress = {"Close Advert", "Consent Agree", "No Thanks",
                                                    "Close",        "Tick",          "Next"};

// How long a button is looked at before it is tapped.
constexpr float kReactionSeconds = 0.4f;
// A button has come to rest when its centre stays put for the reaction time. One that grows and
// shrinks for ever keeps its place but, on some platforms, not its centre to the last bit: it is
// tapped once it has held its place (within this distance) for longer than any appearance takes.
constexpr float kRestingPixels = 0.5f;
constexpr float kPulsingSeconds = 1.5f;

// Rows of the colouring sweep, in world units: close enough for the brush to leave no gaps, and in
// mask mode as far apart as the stamps are wide, since every stamp counts towards the group.
constexpr float kSweepRow = 0.18f;
constexpr float kMaskSweepRow = 0.6f;
// How far the finger moves per frame while colouring, in world units.
constexpr float kFingerStep = 0.09f;
// How far beyond the area's bounds the sweep reaches.
constexpr float kSweepMargin = 0.3f;

Vector2 ScreenCentreOf(const engine::Button& button) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&button.transform());
    auto* canvas = button.gameObject().GetComponentInParent<engine::Canvas>();
    if (!rect || !canvas)
        return {};
    // A canvas seen by a camera is placed anew for the camera's current view, as before drawing.
    canvas->rootCanvas().Layout();
    auto corners = rect->GetWorldCorners();
    Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    return canvas->rootCanvas().WorldToScreen(centre);
}

Vector2 WorldToScreen(Vector2 world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return {};
    Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    return {screen.x, screen.y};
}

bool OnScreen(Vector2 world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return false;
    const Vector3 viewport = camera->WorldToViewportPoint({world.x, world.y, 0.0f});
    return viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}

bool Shown(const engine::Behaviour& behaviour) {
    return behaviour.gameObject().activeInHierarchy();
}

// Back and forth over the area, a little beyond its edges so the marker, held inside, runs along them
// too. Sweeps alternate between rows and columns and shift a third of a row each round.
std::vector<Vector2> SweepPath(const engine::Collider2D& area, int sweep, float row) {
    engine::Bounds bounds = area.bounds();
    const Vector3 lo = bounds.min() - Vector3(kSweepMargin, kSweepMargin, 0.0f);
    const Vector3 hi = bounds.max() + Vector3(kSweepMargin, kSweepMargin, 0.0f);
    const bool rows = sweep % 2 == 0;
    const float shift = row * static_cast<float>((sweep / 2) % 3) / 3.0f;
    const float acrossLo = rows ? lo.y : lo.x, acrossHi = rows ? hi.y : hi.x;
    const float alongLo = rows ? lo.x : lo.y, alongHi = rows ? hi.x : hi.y;
    std::vector<Vector2> path;
    bool forward = true;
    for (float across = acrossHi - shift; across >= acrossLo; across -= row, forward = !forward) {
        for (float t = 0.0f; t <= alongHi - alongLo; t += kFingerStep) {
            const float along = forward ? alongLo + t : alongHi - t;
            path.push_back(rows ? Vector2{along, across} : Vector2{across, along});
        }
    }
    return path;
}

// What the player sees of the running level, main or mask mode alike.
struct LevelView {
    const game::ColorManager* palette = nullptr;
    const engine::Transform* marker = nullptr;  // the marker of the current stroke, later the colouring one
    engine::Collider2D* area = nullptr;         // the current group's area
    bool colouring = false;                     // a colour is chosen and the group is being coloured
    float row = kSweepRow;                      // sweep row spacing
    int stroke = 0;
    int group = 0;
};

// The stroke part of the view, the same for both modes.
LevelView StrokeView(const game::StrokeController& level) {
    LevelView view;
    view.palette = level.colorManager.get();
    view.stroke = level.currentStrokeIndex;
    const auto index = static_cast<std::size_t>(level.currentStrokeIndex);
    if (index < level.markers.size() && level.markers[index])
        view.marker = &level.markers[index]->transform();
    return view;
}

std::optional<LevelView> CurrentLevel() {
    if (auto& level = game::LevelManager::instance) {
        LevelView view = StrokeView(*level);
        if (auto& paint = level->paintController; paint && Shown(*paint)) {
            view.group = paint->cardIndex;
            view.area = paint->currentCardHolder.boundingCollider.get();
            view.colouring = paint->isChecking && paint->pointer;
            if (paint->pointer)
                view.marker = paint->pointer.get();
        }
        return view;
    }
    if (auto& level = game::MaskLevelManager::instance) {
        LevelView view = StrokeView(*level);
        view.row = kMaskSweepRow;
        if (auto& paint = level->paintController; paint && Shown(*paint)) {
            view.group = paint->currentIndex;
            if (paint->currentCardHolder)
                view.area = paint->currentCardHolder->boundingCollider.get();
            view.colouring = paint->isChecking && paint->pointer;
            if (paint->pointer)
                view.marker = paint->pointer.get();
        }
        return view;
    }
    return std::nullopt;
}

}  // namespace

void Autoplay::Start() {
    startLevelNumber_ = game::Preferences::LevelNumber();
    engine::Debug::Log("Autoplay: playing " + std::to_string(levelsToPlay) + " " + PlayedWhat());
}

void Autoplay::Update() {
    if (Finished() || Stalled())
        return;
    if (clickPending_) {
        Release();
        clickPending_ = false;
        return;
    }
    Play();
}

void Autoplay::Play() {
    if (PressAfterReading(ListedButton()) || PickColour())
        return;
    if (auto colouring = CurrentColouring()) {
        Drag(*colouring);
        return;
    }
    path_.clear();
    if (StrokeDrawable())
        Hold();
    else
        Release();
}

// Wide, since a stored level number may sit at either end of the range.
int Autoplay::Played() const {
    const long long played = static_cast<long long>(game::Preferences::LevelNumber()) - startLevelNumber_;
    return static_cast<int>(std::clamp<long long>(played, INT_MIN, INT_MAX));
}

bool Autoplay::Finished() {
    const int played = Played();
    if (played < levelsToPlay)
        return false;
    engine::Debug::Log("Autoplay: " + std::to_string(played) + " " + PlayedWhat() + " played");
    engine::Application::Quit(0);
    return true;
}

bool Autoplay::Stalled() {
    if (ReloadedWithoutProgress()) {
        engine::Debug::LogError("Autoplay: " + engine::SceneManager::GetActiveScene().name + " loaded " +
                                std::to_string(idleLoads_) + " times without progress");
        engine::Application::Quit(kStalledStatus);
        return true;
    }
    std::string signature = ProgressSignature();
    if (signature != lastSignature_) {
        lastSignature_ = std::move(signature);
        sinceProgress_ = 0.0f;
        return false;
    }
    sinceProgress_ += engine::Time::deltaTime();
    if (sinceProgress_ < kStallSeconds)
        return false;
    engine::Debug::LogError("Autoplay: no progress for " + std::to_string(static_cast<int>(kStallSeconds)) +
                            " s at " + lastSignature_);
    engine::Application::Quit(kStalledStatus);
    return true;
}

bool Autoplay::ReloadedWithoutProgress() {
    const int loadNumber = engine::SceneManager::GetActiveScene().loadNumber;
    if (loadNumber == lastLoadNumber_)
        return false;
    lastLoadNumber_ = loadNumber;
    // Moving on is a stored value changing or a play counted, as flags and mega pictures are.
    const std::pair<long, int> progress{engine::PlayerPrefs::revision(), Played()};
    idleLoads_ = progress == lastProgress_ ? idleLoads_ + 1 : 1;
    lastProgress_ = progress;
    return idleLoads_ >= kMaxIdleLoads;
}

// Anything a player would see move: the level, the stroke, the marker, the group and its progress.
std::string Autoplay::ProgressSignature() const {
    std::ostringstream out;
    out << engine::SceneManager::GetActiveScene().name << ' ' << game::Preferences::Level() << ' '
        << game::Preferences::LevelNumber();
    if (auto level = CurrentLevel()) {
        out << " stroke " << level->stroke << " group " << level->group << ' ' << level->colouring;
        if (level->marker)
            out << " at " << std::lround(level->marker->position().x * 100.0f) << ','
                << std::lround(level->marker->position().y * 100.0f);
    }
    for (const engine::Button* button : engine::FindObjectsOfType<engine::Button>())
        if (button->IsInteractable())
            out << " [" << button->gameObject().name() << ']';
    return out.str();
}

engine::Button* Autoplay::ListedButton() {
    if (engine::Button* offer = offers_ ? offers_->Wanted() : nullptr)
        return offer;
    return FirstOf(kButtonsToPress);
}

engine::Button* Autoplay::FirstOf(std::span<const char* const> names) {
    std::vector<engine::Button*> buttons = engine::FindObjectsOfType<engine::Button>();
    for (const char* wanted : names) {
        for (engine::Button* button : buttons) {
            if (button->gameObject().name() == wanted && button->IsInteractable())
                return button;
        }
    }
    return nullptr;
}

bool Autoplay::PressAfterReading(engine::Button* wantedButton) {
    if (!wantedButton)
        return false;
    // A player takes a moment to read what appeared, and lets it come to rest, before tapping it.
    const Vector2 at = ScreenCentreOf(*wantedButton);
    if (wantedButton != lastWanted_.get() || Vector2::Distance(at, lastPlace_) > kRestingPixels) {
        lastWanted_ = wantedButton;
        lastWantedAt_ = at;
        lastPlace_ = at;
        wantedFor_ = 0.0f;
        inPlaceFor_ = 0.0f;
        return true;
    }
    if (!(at == lastWantedAt_)) {
        lastWantedAt_ = at;
        wantedFor_ = 0.0f;
    }
    wantedFor_ += engine::Time::deltaTime();
    inPlaceFor_ += engine::Time::deltaTime();
    if (wantedFor_ < kReactionSeconds && inPlaceFor_ < kPulsingSeconds)
        return true;
    Click(*wantedButton);
    if (offers_)
        offers_->Tapped(*wantedButton);
    lastWanted_ = nullptr;
    return true;
}

bool Autoplay::PickColour() {
    auto level = CurrentLevel();
    if (!level || !level->palette)
        return false;
    for (const auto& swatch : level->palette->activeButtons) {
        if (!swatch || !Shown(*swatch) || swatch->IsReward)
            continue;
        if (auto* button = swatch->gameObject().GetComponent<engine::Button>();
            button && button->IsInteractable())
            return PressAfterReading(button);
    }
    return false;
}

std::optional<Autoplay::Colouring> Autoplay::CurrentColouring() const {
    auto level = CurrentLevel();
    if (!level || !level->colouring || !level->area || !level->marker || !game::Static::isMarkerAllowed)
        return std::nullopt;
    Vector3 marker = level->marker->position();
    return Colouring{level->area, {marker.x, marker.y}, level->row};
}

bool Autoplay::StrokeDrawable() const {
    for (const game::Pen* pen : engine::FindObjectsOfType<game::Pen>())
        if (pen->isDrawable)
            return true;
    return false;
}

void Autoplay::Click(const engine::Button& button) {
    Release();
    Press(ScreenCentreOf(button));
    clickPending_ = true;
}

void Autoplay::Drag(const Colouring& colouring) {
    const bool still = colouring.marker == lastMarker_;
    lastMarker_ = colouring.marker;
    if (path_.empty() || pathArea_.get() != colouring.area || pathIndex_ >= path_.size()) {
        Release();
        // A player waits for the marker to come to rest on screen before touching it.
        if (!still || !OnScreen(colouring.marker))
            return;
        path_ = SweepPath(*colouring.area, sweep_++, colouring.row);
        pathArea_ = colouring.area;
        pathIndex_ = 0;
        if (path_.empty())
            return;
        // The drag keeps the finger-to-marker offset, so the finger starts on the marker.
        Press(WorldToScreen(colouring.marker));
        return;
    }
    // The finger travels the planned path; the marker follows it, held inside the group's area.
    MoveTo(WorldToScreen(path_[pathIndex_++]));
}

void Autoplay::Hold() {
    if (holding_)
        return;
    // The middle of the picture holds no buttons.
    Press({static_cast<float>(engine::Screen::width()) * 0.5f,
           static_cast<float>(engine::Screen::height()) * 0.55f});
}

void Autoplay::Press(Vector2 screen) {
    engine::Input::QueuePointer({engine::PointerAction::Press, screen});
    finger_ = screen;
    holding_ = true;
}

void Autoplay::MoveTo(Vector2 screen) {
    engine::Input::QueuePointer({engine::PointerAction::Move, screen});
    finger_ = screen;
}

void Autoplay::Release() {
    if (!holding_)
        return;
    engine::Input::QueuePointer({engine::PointerAction::Release, finger_});
    holding_ = false;
}

namespace {

Autoplay& AddPlayer(engine::GameObject& object, AutoplayMode mode) {
    switch (mode) {
        case AutoplayMode::Magic:
            return object.AddComponent<MagicAutoplay>();
        case AutoplayMode::Flag:
            return object.AddComponent<FlagAutoplay>();
        case AutoplayMode::Mega:
            return object.AddComponent<MegaAutoplay>();
        case AutoplayMode::Level:
            break;
    }
    return object.AddComponent<Autoplay>();
}

}  // namespace

Autoplay& StartAutoplay(int levels, AutoplayMode mode) {
    engine::GameObject& object = engine::GameObject::Create("Autoplay");
    Autoplay& autoplay = AddPlayer(object, mode);
    autoplay.levelsToPlay = levels;
    engine::DontDestroyOnLoad(object);
    return autoplay;
}

}  // namespace app
