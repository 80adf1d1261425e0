#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/PictureStore.h"
#include "engine/Tape.h"

namespace engine {
class Transform;
}

namespace game {

// The game's side of kept pictures: every finished picture is kept in the album, and a kept picture
// can be coloured again in its mode. Colouring again leaves the stored progress, every unlock and
// completion mark and the progression analytics alone; the modes ask ColouringAgain() before they
// touch any of them.
class PictureKeeping {
  public:
    static constexpr const char* kMain = "main";
    static constexpr const char* kMask = "mask";
    static constexpr const char* kFlag = "flag";
    static constexpr const char* kMagic = "magic";
    static constexpr const char* kMega = "mega";

    // A level began with picture as the root of what it draws.
    static void LevelStarted(engine::Transform& picture);
    // Keeps what picture shows now as the finished picture name of mode, with the play recorded since
    // its screen began; during a replay, tells the replay instead.
    static void KeepFinished(const engine::Transform& picture, const std::string& mode,
                             const std::string& name);
    // The root of what the current level draws, while it lives.
    static engine::Transform* CurrentPicture();

    // Colours the kept picture again, played by tape at stepsPerFrame steps per drawn frame, and tells
    // finished of the picture when the level ends instead of keeping it. False (logged) as ColourAgain.
    static bool Replay(const engine::PictureRecord& record, std::shared_ptr<const engine::Tape> tape,
                       int stepsPerFrame, std::function<void(const engine::Transform&)> finished);
    static bool Replaying();
    // What a replay of tape starts from: an in-memory copy of the stored values the play began with
    // in place of the preference store, and the run state it began with.
    static void RestoreStartOf(const engine::Tape& tape);
    // Reads the kept picture's tape; nothing, with error set, when it has none or it cannot be read.
    static std::optional<engine::Tape> ReadTape(const engine::PictureRecord& record, std::string& error);

    // Plays the kept picture again: opens its mode's scene on it. False (logged) for a mode without one.
    static bool ColourAgain(const engine::PictureRecord& record);
    // A kept picture is being coloured again.
    static bool ColouringAgain();
    // The picture being coloured again in mode, by its index among names; none when mode is not
    // being coloured again or names do not hold it.
    static std::optional<int> AgainIndex(const std::string& mode, const std::vector<std::string>& names);
    // Leaves the picture coloured again for the screen the stored progress picks.
    static void FinishColourAgain();
    // A scene is being built: any other scene than the one of the mode coloured again ends it. A
    // screen that plays pictures is recorded from its first frame, or plays the replay asked for.
    static void SceneEntered(const std::string& scene);

    // The scene that plays pictures of mode; empty for an unknown mode.
    static std::string SceneFor(const std::string& mode);
};

}  // namespace game
