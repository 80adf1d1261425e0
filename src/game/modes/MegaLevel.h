#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "game/core/CamSetting.h"
#include "game/modes/CardHolderMega.h"

namespace game {

class CameraSetting;
class Marker;
class MegaDrag;

// One mega picture: colours it part by part in a fixed order and fixed colours, saving after every
// part so a later visit resumes at the next unfinished one.
class MegaLevel : public engine::Behaviour {
  public:
    static inline engine::Ref<MegaLevel> instance;

    // The current part; on start the saved draw index + 1.
    int index = 0;
    // The marker object, carrying MegaDrag and Marker.
    engine::Ref<engine::Transform> pointer;
    engine::Ref<MegaDrag> megaDrag;
    engine::Ref<Marker> marker;
    std::vector<CardHolderMega> cardHolders;
    std::vector<engine::Color> colors;
    std::vector<CamSetting> camSettings;
    std::vector<engine::Ref<engine::GameObject>> afterColorObjects;
    float progressCheck = 0.2f;
    engine::Vector3 farPos{50.0f, 0.0f, 0.0f};
    bool isCustomCameraSetting = false;
    CamSetting startsetting;
    CamSetting endsetting;
    CardHolderMega currentCardHolder;
    bool isChecking = false;
    engine::Ref<CameraSetting> cameraSetting;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Next();
    void MovePointerTo(engine::Vector3 position, float time);
    void ColorComplete();
    void FillAll();
    int PartCount() const { return static_cast<int>(cardHolders.size()); }

  private:
    engine::Routine PartRoutine();
    void CheckProgress();
    void ShowFinishedPart(int part);
    void SetCameraTarget(const CamSetting& target);
    void ShowPointer(bool shown);
    engine::Color ColorOf(int part) const;
    engine::Ref<engine::GameObject> PivotObject() const;
};

}  // namespace game
