#include "game/core/PictureKeeping.h"

#include <algorithm>
#include <map>

#include "engine/Debug.h"
#include "engine/PictureAlbum.h"
#include "engine/SceneManager.h"
#include "game/core/RunState.h"
#include "game/core/Static.h"

namespace game {

namespace {

const std::map<std::string, std::string>& Scenes() {
    static const std::map<std::string, std::string> scenes = {{PictureKeeping::kMask, "GameMask"},
                                                              {PictureKeeping::kMain, "Game"},
                                                              {PictureKeeping::kMega, "MegaGame"},
                                                              {PictureKeeping::kMagic, "GameMagic"},
                                                              {PictureKeeping::kFlag, "FlagGame"}};
    return scenes;
}

void EndColourAgain() {
    RunState& state = RunState::Current();
    state.colourAgainMode.clear();
    state.colourAgainName.clear();
}

}  // namespace

void PictureKeeping::KeepFinished(const engine::Transform& picture, const std::string& mode,
                                  const std::string& name) {
    engine::PictureAlbum::Keep(picture, name, mode);
}

std::string PictureKeeping::SceneFor(const std::string& mode) {
    const auto found = Scenes().find(mode);
    return found == Scenes().end() ? std::string() : found->second;
}

bool PictureKeeping::ColourAgain(const engine::PictureRecord& record) {
    const std::string scene = SceneFor(record.mode);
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

std::optional<int> PictureKeeping::AgainIndex(const std::string& mode, const std::vector<std::string>& names) {
    const RunState& state = RunState::Current();
    if (state.colourAgainMode != mode)
        return std::nullopt;
    const auto found = std::find(names.begin(), names.end(), state.colourAgainName);
    if (found == names.end()) {
        engine::Debug::LogError("Picture \"" + state.colourAgainName + "\" is not among the " + mode +
                                " pictures");
        return std::nullopt;
    }
    return static_cast<int>(found - names.begin());
}

void PictureKeeping::FinishColourAgain() {
    EndColourAgain();
    Static::LoadScene();
}

void PictureKeeping::SceneEntered(const std::string& scene) {
    if (ColouringAgain() && SceneFor(RunState::Current().colourAgainMode) != scene)
        EndColourAgain();
}

}  // namespace game
