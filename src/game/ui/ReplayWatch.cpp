/*
 * Begin saves the preferences path, run values and loader mode, then swaps in the recorded start
 * and plays the tape. End puts them back, called either by the replay's finish callback or by
 * Update's timeout.
 */
#include "game/ui/ReplayWatch.h"

#include <memory>

#include "engine/AssetLoader.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/InputTape.h"
#include "engine/PlayerPrefs.h"
#include "engine/RenderQueue.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/core/PictureKeeping.h"
#include "game/core/RunState.h"
#include "game/core/Static.h"
#include "game/services/AnalyticsLog.h"

namespace game {

bool ReplayWatch::Begin(const engine::PictureRecord& record, std::string& error) {
    // Read before anything is changed, so a failure leaves the game as it was.
    std::optional<engine::Tape> tape = PictureKeeping::ReadTape(record, error);
    if (!tape)
        return false;
    engine::GameObject& object = engine::GameObject::Create("Replay Watch");
    engine::DontDestroyOnLoad(object);
    ReplayWatch& watch = object.AddComponent<ReplayWatch>();
    instance = &watch;
    // These values must be saved before RestoreStartOf, or End would bring back the tape's state
    // instead of the player's.
    watch.prefsPath_ = engine::PlayerPrefs::path();
    watch.wasDeterministic_ = engine::AssetLoader::Current().deterministic();
    watch.runValues_ = RunState::Current().Values();
    PictureKeeping::RestoreStartOf(*tape);
    AnalyticsLog::SetPaused(true);
    engine::AssetLoader::Current().SetDeterministic(true);
    PictureKeeping::Replay(record, std::make_shared<const engine::Tape>(std::move(*tape)), kSpeed,
                           [](const engine::Transform&) { End(); });
    return true;
}

void ReplayWatch::End() {
    ReplayWatch* watch = instance.get();
    // End clears instance, so a second call, from the callback or the timeout, does nothing.
    if (!watch)
        return;
    if (watch->prefsPath_.empty())
        engine::PlayerPrefs::OpenInMemory();
    else
        engine::PlayerPrefs::Open(watch->prefsPath_);
    RunState::Current().SetValues(watch->runValues_);
    AnalyticsLog::SetPaused(false);
    engine::AssetLoader::Current().SetDeterministic(watch->wasDeterministic_);
    instance = nullptr;
    engine::Destroy(watch->gameObject());
    // ScreenFlow::StartScreen reads this flag and opens the pictures panel when the level screen
    // starts.
    Static::keepMyPicturesActive = true;
    PictureKeeping::FinishColourAgain();
}

void ReplayWatch::Update() {
    engine::Transform* picture = PictureKeeping::CurrentPicture();
    for (engine::Canvas* canvas : engine::RenderQueue::Canvases()) {
        // With no current picture every canvas is hidden.
        const bool ofTheLevel = picture && canvas->transform().IsChildOf(picture->root());
        canvas->SetHiddenFromView(!ofTheLevel);
    }
    if (engine::InputTape::Playing()) {
        overFor_ = 0.0f;
        return;
    }
    // Counts unscaled time, so a changed time scale does not alter the wait.
    overFor_ += engine::Time::unscaledDeltaTime();
    if (overFor_ >= kGraceSeconds)
        End();
}

}  // namespace game
