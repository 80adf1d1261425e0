#include "game/level/StrokeController.h"

namespace game {

void StrokeController::StartPointState(bool state) {
    if (startPoint)
        startPoint->gameObject().SetActive(state);
}

void StrokeController::EndPointState(bool state) {
    if (endPoint)
        endPoint->gameObject().SetActive(state);
}

void StrokeController::StartPointPosition(engine::Vector3 position) {
    if (startPoint)
        startPoint->SetPosition(position);
}

void StrokeController::EndPointPosition(engine::Vector3 position) {
    if (endPoint)
        endPoint->SetPosition(position);
}

}  // namespace game
