#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

// The phone's back key (Escape on the desktop): closes the open panel or pop-up the way its own close
// button does. With nothing open it does nothing.
class BackKey : public engine::Behaviour {
  public:
    struct Closable {
        engine::Ref<engine::GameObject> panel;
        engine::Ref<engine::Button> close;
    };
    // Topmost first: the first open one is closed.
    std::vector<Closable> panels;

    void Add(engine::GameObject& panel, engine::Button& close);
    // Adds the panel to the back key `holder` carries, when it carries one (a screen canvas does).
    static void AddTo(engine::GameObject& holder, engine::GameObject& panel, engine::Button& close);
    void Update() override;
    // Closes the topmost open panel; false when none is open.
    bool CloseTopmost();
};

}  // namespace game
