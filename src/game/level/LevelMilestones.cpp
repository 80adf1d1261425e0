/*
 * Turns a level number into a milestone and sends that milestone's attribution event unless a
 * stored flag says it went out before.
 */
#include "game/level/LevelMilestones.h"

#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "game/core/GameSettings.h"
#include "game/core/LogLines.h"
#include "game/core/StoreKeys.h"
#include "game/services/Services.h"

namespace game {

namespace {
constexpr int kLevelsPerMilestone = 8;
constexpr int kMilestones = 5;
}  // namespace

int LevelMilestones::MilestoneOf(int levelNumber) {
    // Zero is divisible by 8 too, so it is ruled out together with negative numbers.
    if (levelNumber <= 0 || levelNumber % kLevelsPerMilestone != 0)
        return -1;
    // Level 8 gives 0 and level 40 gives 4; level 48 gives 5, which is past the last milestone and
    // becomes -1.
    const int milestone = levelNumber / kLevelsPerMilestone - 1;
    return milestone < kMilestones ? milestone : -1;
}

void LevelMilestones::TrackMilestone(int levelNumber) {
    const int milestone = MilestoneOf(levelNumber);
    if (milestone < 0)
        return;
    const std::string key = StoreKeys::MilestoneSent + std::to_string(milestone);
    if (engine::PlayerPrefs::GetInt(key) != 0)
        return;
    const std::vector<std::string> tokens = GameSettings::TextList("attribution.milestoneTokens");
    // Returning before the flag is set leaves the milestone open, so a later visit can send it
    // once a token is configured.
    if (static_cast<int>(tokens.size()) <= milestone) {
        engine::Debug::LogError("Setting attribution.milestoneTokens has no token for milestone " +
                                std::to_string(milestone) + " (level " + std::to_string(levelNumber) + ")");
        return;
    }
    const std::string& token = tokens[static_cast<std::size_t>(milestone)];
    Services::Call([&] { Services::attribution().TrackEvent(token); });
    // Written after the event is handed over; from then on the check above stops this milestone.
    engine::PlayerPrefs::SetInt(key, 1);
    // The token is a build setting and stays out of the log; the level names the event.
    engine::Debug::Log(LogLines::AttributionEvent + std::to_string(levelNumber) + ":" +
                       std::to_string(engine::PlayerPrefs::GetInt(key)));
    engine::Debug::Log(LogLines::StepDone);
}

}  // namespace game
