#include "game/ui/ShowFPS.h"

#include <cmath>
#include <string>

#include "engine/Time.h"

namespace game {

void ShowFPS::Update() {
    float d = engine::Time::smoothDeltaTime();
    if (timer <= 0.0f) {
        timer = refresh;
    } else {
        timer -= d;
    }
    // Before the first frame time there is no rate to show.
    if (timer <= 0.0f && d > 0.0f)
        avgFrameRate = std::trunc(1.0f / d);
    if (m_Text)
        m_Text->SetText(std::to_string(static_cast<long long>(avgFrameRate)) + " FPS");
}

}  // namespace game
