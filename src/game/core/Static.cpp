/*
 * Picks the scene for the stored level and reports level and advert events. The public event
 * methods choose a kind and a stage prefix, then hand over to SendProgression or SendRewarded,
 * which reach the services through Services::Call and write the log line. None of them asks
 * PictureKeeping::ColouringAgain(), so a mode has to do that before it reports progression.
 */
#include "game/core/Static.h"

#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "game/core/GameSettings.h"
#include "game/core/LogLines.h"
#include "game/core/Preferences.h"
#include "game/core/SceneNames.h"
#include "game/modes/MaskUIManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/Services.h"

namespace game {

namespace {

namespace Events = AnalyticsEvents;

// The two services number the same event differently, so each kind keeps both codes together with
// its event name and log prefix.
struct Progression {
    int analyticsStatus;
    int statisticsType;
    const char* environment;
    const char* logPrefix;
};

constexpr Progression kStart{ProgressionAnalyticsService::Start, GameStatisticsService::Started,
                             Events::LevelStarted, LogLines::StartEvent};
constexpr Progression kComplete{ProgressionAnalyticsService::Complete, GameStatisticsService::Completed,
                                Events::LevelCompleted, LogLines::CompleteEvent};

void SendProgression(const Progression& kind, const std::string& stagePrefix, int level) {
    std::string number = std::to_string(level);
    // Only the stage sent to the services carries the prefix. The log line has the bare number, so
    // level 7 of the main, mega and flag modes logs the same text.
    std::string stage = stagePrefix + number;
    Services::Call([&] {
        Services::progression().ProgressionEvent(kind.analyticsStatus, Events::ProgressionTier, stage);
    });
    Services::Call(
        [&] { Services::statistics().ProgressionEvent(kind.statisticsType, kind.environment, stage); });
    engine::Debug::Log(kind.logPrefix + number);
}

void SendRewarded(const std::string& network, const std::string& placement) {
    // The network name is part of the settings path: mediation reads ads.mediation.rewardedUnit. A
    // missing setting gives an empty text, and the event is sent all the same.
    std::string unit = GameSettings::Text("ads." + network + ".rewardedUnit");
    std::string provider = GameSettings::Text("ads." + network + ".provider");
    Services::Call(
        [&] { Services::statistics().AdEvent(GameStatisticsService::Reward, placement, unit, provider); });
    engine::Debug::Log(LogLines::RewardedEvent + network);
}

}  // namespace

std::string Static::SceneForCurrentLevel() {
    // The last mask index still belongs to the mask scene: with maskLastIndex at 12, level 12
    // opens GameMask and level 13 opens Game.
    return Preferences::Level() > maskLastIndex ? SceneNames::Game : SceneNames::GameMask;
}

void Static::LoadScene() {
    engine::SceneManager::LoadScene(SceneForCurrentLevel());
}

bool Static::IsMaskLevel() {
    // Goes by the mask screen's instance, not by the stored level. The two can differ, as when a
    // mask picture is coloured again after Level has passed maskLastIndex.
    return static_cast<bool>(MaskUIManager::instance);
}

void Static::GA_LevelStartEvent(int Level) {
    SendProgression(kStart, Events::LevelStage, Level);
}
void Static::GA_LevelCompleteEvent(int Level) {
    SendProgression(kComplete, Events::LevelStage, Level);
}
// Same kind as GA_LevelStartEvent; only the stage prefix marks it as a mega level.
void Static::GA_LevelStartEvent1(int Level) {
    SendProgression(kStart, Events::MegaLevelStage, Level);
}
void Static::GA_LevelCompleteEvent1(int Level) {
    SendProgression(kComplete, Events::MegaLevelStage, Level);
}
void Static::FlagLevelStartEvent(int Level) {
    SendProgression(kStart, Events::FlagLevelStage, Level);
}
void Static::FlagLevelCompleteEvent(int Level) {
    SendProgression(kComplete, Events::FlagLevelStage, Level);
}

void Static::GA_RewardedEventMediation(const std::string& placement) {
    SendRewarded("mediation", placement);
}
void Static::GA_RewardedEventFallback(const std::string& placement) {
    SendRewarded("fallback", placement);
}

// Goes to the progression service alone, and unlike the events above it writes no log line.
void Static::DesignEvent(const std::string& name) {
    Services::Call([&] { Services::progression().DesignEvent(name); });
}

}  // namespace game
