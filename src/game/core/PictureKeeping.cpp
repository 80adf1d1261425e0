/*
 * Keeps finished pictures in the album and opens a kept one again, coloured by the player or
 * driven by its tape. ColourAgain puts mode and name into RunState and loads the mode's scene;
 * SceneEntered then plays the tape if one is set, or starts a new recording on a screen that plays
 * pictures. KeepFinished closes the path by telling the replay's callback or by storing the
 * picture with its recording. RunState carries the request across the scene change, so it has to
 * be filled before the scene is loaded.
 */
#include "game/core/PictureKeeping.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/InputTape.h"
#include "engine/PictureAlbum.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "game/core/RunState.h"
#include "game/core/SceneNames.h"
#include "game/core/Static.h"

namespace game {

namespace {

// Used in both directions: SceneFor looks a scene up by mode, and SceneEntered searches the scenes
// to decide whether to record. A mode added here therefore gets its screen recorded as well.
const std::map<std::string, std::string>& Scenes() {
    static const std::map<std::string, std::string> scenes = {{PictureKeeping::kMask, SceneNames::GameMask},
                                                              {PictureKeeping::kMain, SceneNames::Game},
                                                              {PictureKeeping::kMega, SceneNames::MegaGame},
                                                              {PictureKeeping::kMagic, SceneNames::GameMagic},
                                                              {PictureKeeping::kFlag, SceneNames::FlagGame}};
    return scenes;
}

engine::Ref<engine::Transform>& CurrentRoot() {
    static engine::Ref<engine::Transform> root;
    return root;
}

// Puts the three replay fields back to their start values and stops the tape. Clearing the
// callback matters as much as clearing the tape, because KeepFinished stores nothing in the album
// while a callback is set.
void EndReplay() {
    RunState& state = RunState::Current();
    state.replay.reset();
    state.replaySteps = 1;
    state.replayFinished = {};
    engine::InputTape::Stop();
}

// An empty mode is what ColouringAgain reads as none. A replay runs inside a picture coloured
// again, so it ends along with it.
void EndColourAgain() {
    RunState& state = RunState::Current();
    state.colourAgainMode.clear();
    state.colourAgainName.clear();
    EndReplay();
}

}  // namespace

void PictureKeeping::LevelStarted(engine::Transform& picture) {
    CurrentRoot() = &picture;
}

void PictureKeeping::KeepFinished(const engine::Transform& picture, const std::string& mode,
                                  const std::string& name) {
    // The callback decides here, not the tape: a replay started with an empty callback would go on
    // to the album branch.
    if (RunState::Current().replayFinished) {
        RunState::Current().replayFinished(picture);
        return;
    }
    // Stopping the recording also hands over its tape. Without one the picture is still kept, with
    // an empty byte vector in place of the play.
    const std::optional<engine::Tape> tape = engine::InputTape::StopRecording();
    engine::PictureAlbum::Keep(picture, name, mode, tape ? tape->Encode() : std::vector<std::uint8_t>());
}

engine::Transform* PictureKeeping::CurrentPicture() {
    return CurrentRoot().get();
}

bool PictureKeeping::Replay(const engine::PictureRecord& record, std::shared_ptr<const engine::Tape> tape,
                            int stepsPerFrame, std::function<void(const engine::Transform&)> finished) {
    RunState& state = RunState::Current();
    // The replay is set before ColourAgain asks for the scene, since SceneEntered picks playing
    // over recording by this field. If the mode has no scene, EndReplay below takes it all back.
    state.replay = std::move(tape);
    state.replaySteps = stepsPerFrame;
    state.replayFinished = std::move(finished);
    if (ColourAgain(record))
        return true;
    EndReplay();
    return false;
}

void PictureKeeping::RestoreStartOf(const engine::Tape& tape) {
    // The in-memory store must be opened first, so that the writes below land in it and not in the
    // player's stored progress.
    engine::PlayerPrefs::OpenInMemory();
    for (const auto& [key, value] : tape.values)
        engine::PlayerPrefs::SetInt(key, value);
    RunState::Current().SetValues(tape.state);
}

bool PictureKeeping::Replaying() {
    return static_cast<bool>(RunState::Current().replay);
}

std::optional<engine::Tape> PictureKeeping::ReadTape(const engine::PictureRecord& record,
                                                     std::string& error) {
    if (record.replayFile.empty()) {
        error = "picture \"" + record.name + "\" was kept without a replay";
        return std::nullopt;
    }
    const std::filesystem::path path =
        std::filesystem::path(engine::Application::persistentDataPath()) / record.replayFile;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::optional<engine::Tape> tape = engine::Tape::Decode(bytes, error);
    // Decode has already put its reason into error, so the path is added in front of it and the
    // reason kept.
    if (!tape)
        error = path.string() + ": " + error;
    return tape;
}

std::string PictureKeeping::SceneFor(const std::string& mode) {
    const auto found = Scenes().find(mode);
    return found == Scenes().end() ? std::string() : found->second;
}

bool PictureKeeping::ColourAgain(const engine::PictureRecord& record) {
    const std::string scene = SceneFor(record.mode);
    // An unknown mode returns before RunState is touched, so a failed call leaves an earlier
    // request as it was.
    if (scene.empty()) {
        engine::Debug::LogError("Picture \"" + record.name + "\" has no mode \"" + record.mode +
                                "\" to be coloured again in");
        return false;
    }
    RunState& state = RunState::Current();
    state.colourAgainMode = record.mode;
    state.colourAgainName = record.name;
    engine::SceneManager::LoadScene(scene);
    return true;
}

bool PictureKeeping::ColouringAgain() {
    return !RunState::Current().colourAgainMode.empty();
}

std::optional<int> PictureKeeping::AgainIndex(const std::string& mode,
                                              const std::vector<std::string>& names) {
    const RunState& state = RunState::Current();
    // While nothing is coloured again the stored mode is empty, so asking for a real mode returns
    // none without a log line. Only a matching mode whose picture name is absent is logged.
    if (state.colourAgainMode != mode)
        return std::nullopt;
    const auto found = std::find(names.begin(), names.end(), state.colourAgainName);
    if (found == names.end()) {
        engine::Debug::LogError("Picture \"" + state.colourAgainName + "\" is not among the " + mode +
                                " pictures");
        return std::nullopt;
    }
    // The position in the caller's list: with names a, b, c and the picture b, the result is 1. Of
    // duplicate names the first is taken.
    return static_cast<int>(found - names.begin());
}

void PictureKeeping::FinishColourAgain() {
    // Cleared before the scene is loaded. If stored progress picks the same scene, for example
    // Game after a main picture, SceneEntered would see a matching scene and leave the old request
    // active.
    EndColourAgain();
    Static::LoadScene();
}

void PictureKeeping::SceneEntered(const std::string& scene) {
    // A recording still open from a screen left before its picture was finished is dropped here;
    // its tape is ignored.
    engine::InputTape::StopRecording();
    // For example, mode flag belongs to FlagGame, so entering Game ends it. This comes before the
    // replay check below, so a replay abandoned this way is not started on the wrong screen.
    if (ColouringAgain() && SceneFor(RunState::Current().colourAgainMode) != scene)
        EndColourAgain();
    const RunState& state = RunState::Current();
    if (state.replay) {
        engine::InputTape::StartPlaying(*state.replay, state.replaySteps);
        return;
    }
    const bool playsPictures = std::any_of(Scenes().begin(), Scenes().end(),
                                           [&](const auto& entry) { return entry.second == scene; });
    if (!playsPictures)
        return;
    // The whole screen is recorded from its first frame: what happens before the level begins shapes it.
    engine::Tape header;
    header.screenWidth = engine::Screen::width();
    header.screenHeight = engine::Screen::height();
    header.clock = engine::Time::timeAsDouble();
    header.fixedClock = engine::Time::fixedTimeAsDouble();
    // These values and the run state below are what RestoreStartOf puts back, so they are taken
    // before the new screen can change them.
    header.values = engine::PlayerPrefs::All();
    header.state = RunState::Current().Values();
    engine::InputTape::StartRecording(std::move(header));
}

}  // namespace game
