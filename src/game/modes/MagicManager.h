#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

class GameAudio;
class MagicLevel;
class Marker;
class MaskPaint;

// Screen controller of "GameMagic": opens the chosen magic picture, shows the tick once enough
// stamps have been laid, shows the finished picture and leaves through next, back or restart.
class MagicManager : public engine::Behaviour {
  public:
    static inline engine::Ref<MagicManager> instance;

    // Every magic picture of the scene, by picture index, all inactive until one is chosen.
    std::vector<engine::Ref<MagicLevel>> levels;
    engine::Ref<MagicLevel> level;
    int levelIndex = 0;
    engine::Ref<MaskPaint> paint;
    engine::Ref<Marker> marker;
    engine::Ref<GameAudio> gameAudio;
    // The stamp count has been reached.
    bool isCompleted = false;
    engine::Ref<engine::GameObject> tickBtn;
    engine::Ref<engine::GameObject> completedPanel;
    engine::Ref<engine::GameObject> uiPanel;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The tick button: the finished picture glides to its place.
    void Completed();
    // Leaves a finished picture, recording it.
    void NextPressed();
    // Leaves at any time; nothing is recorded.
    void BackPressed();
    void RestartLevel();
    // Activates picture `index` and makes it current; an index without a picture is logged.
    void LevelLoad(int index);
};

}  // namespace game
