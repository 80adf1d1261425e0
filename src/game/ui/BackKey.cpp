/*
 * On Escape, invokes the close button's own click event for the first listed panel that is active
 * in the hierarchy.
 */
#include "game/ui/BackKey.h"

#include "engine/Input.h"

namespace game {

void BackKey::Add(engine::GameObject& panel, engine::Button& close) {
    // Appended entries rank below those already listed, so a panel that covers another must be
    // added before it.
    panels.push_back({&panel, &close});
}

void BackKey::AddTo(engine::GameObject& holder, engine::GameObject& panel, engine::Button& close) {
    if (auto* back = holder.GetComponent<BackKey>())
        back->Add(panel, close);
}

void BackKey::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        CloseTopmost();
}

bool BackKey::CloseTopmost() {
    for (const Closable& entry : panels) {
        // Entries whose panel or button is gone are skipped but stay in the list.
        if (entry.panel && entry.close && entry.panel->activeInHierarchy()) {
            entry.close->onClick.Invoke();
            return true;
        }
    }
    return false;
}

}  // namespace game
