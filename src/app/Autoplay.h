#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/OfferTaker.h"
#include "engine/Behaviour.h"
#include "engine/Bounds.h"
#include "engine/Button.h"
#include "engine/Collider2D.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace app {

// Plays the game as a player would, only through the primary pointer and on-screen buttons: holds the
// screen while a stroke is drawn, picks a palette colour, drags the marker over the group, presses
// the tick and the next button, and closes pop-ups. Quits with 0 after the asked number of levels and
// with 3 when play makes no progress for a minute of game time.
class Autoplay : public engine::Behaviour {
  public:
    static constexpr int kStalledStatus = 3;
    static constexpr float kStallSeconds = 60.0f;
    // Loads of a scene in a row with nothing stored changing: a level that replays for ever.
    static constexpr int kMaxIdleLoads = 5;

    int levelsToPlay = 1;

    void Start() override;
    void Update() override;
    // Taps rewarded offers too, as OfferTaker chooses them.
    void AcceptOffers() { offers_.emplace(); }

  protected:
    // What the screen asks of the player right now.
    struct Colouring {
        engine::Collider2D* area = nullptr;
        engine::Vector2 marker;  // world position
        float row = 0.0f;        // sweep row spacing, world units
    };

    // One step of play, once a pending tap has been lifted.
    virtual void Play();
    // How many levels count as played so far, and what the log calls them.
    virtual int Played() const;
    virtual const char* PlayedWhat() const { return "levels"; }
    virtual bool Finished();
    // Anything a player would see move.
    virtual std::string ProgressSignature() const;
    bool Stalled();
    bool ReloadedWithoutProgress();
    // The most urgent button on screen that moves play on (an offer when taking them, closing pop-ups,
    // tick, next), if any.
    engine::Button* ListedButton();
    // The first interactable button with one of these names, in the order of the names.
    static engine::Button* FirstOf(std::span<const char* const> names);
    // Taps this button once it has been looked at for a moment and has come to rest; true while there
    // is one. Called once a frame with the button the player wants now.
    bool PressAfterReading(engine::Button* button);
    bool PickColour();
    std::optional<Colouring> CurrentColouring() const;
    bool StrokeDrawable() const;
    void Click(const engine::Button& button);
    void Drag(const Colouring& colouring);
    void Hold();
    void Release();
    void Press(engine::Vector2 screen);
    void MoveTo(engine::Vector2 screen);

    int startLevelNumber_ = 0;
    bool holding_ = false;
    engine::Vector2 finger_;
    bool clickPending_ = false;
    std::string lastSignature_;
    float sinceProgress_ = 0.0f;
    int lastLoadNumber_ = 0;
    std::pair<long, int> lastProgress_{-1, 0};
    int idleLoads_ = 0;
    // The planned finger path of the current drag, in world units, and where along it the finger is.
    std::vector<engine::Vector2> path_;
    std::size_t pathIndex_ = 0;
    engine::Ref<engine::Collider2D> pathArea_;
    int sweep_ = 0;
    engine::Ref<engine::Button> lastWanted_;
    engine::Vector2 lastWantedAt_;
    engine::Vector2 lastPlace_;
    float wantedFor_ = 0.0f;
    float inPlaceFor_ = 0.0f;
    engine::Vector2 lastMarker_;
    std::optional<OfferTaker> offers_;
};

// Puts the player of that mode on an object that survives scene loads.
Autoplay& StartAutoplay(int levels, AutoplayMode mode = AutoplayMode::Level);

}  // namespace app
