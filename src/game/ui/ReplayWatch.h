#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/PictureStore.h"
#include "engine/Ref.h"

namespace game {

// Shows a kept picture's play again on screen at kSpeed, apart from the stored progress: the screen
// runs on an in-memory copy of the preferences its play began with, with loads completing as they
// did when it was recorded, reports no analytics and keeps nothing, and its controls are not drawn
// (they still take the replayed taps). When the picture is finished again, or the record has run out
// for kGraceSeconds, the stored progress comes back and so does the level screen, with My pictures open.
class ReplayWatch : public engine::Behaviour {
  public:
    static constexpr int kSpeed = 4;
    static constexpr float kGraceSeconds = 3.0f;
    static inline engine::Ref<ReplayWatch> instance;

    // False with error set when the picture has no replay that can be read.
    static bool Begin(const engine::PictureRecord& record, std::string& error);
    static void End();

    void Update() override;

  private:
    std::string prefsPath_;
    std::vector<std::pair<std::string, int>> runValues_;
    bool wasDeterministic_ = false;
    float overFor_ = 0.0f;
};

}  // namespace game
