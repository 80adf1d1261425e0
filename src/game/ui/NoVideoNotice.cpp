/*
 * Shows a notice object when AdsManager::noVideo fires and hides it again after kShownSeconds
 * through a named Invoke.
 */
#include "game/ui/NoVideoNotice.h"

#include "game/services/AdsManager.h"

namespace game {

NoVideoNotice::NoVideoNotice() {
    RegisterMethod("Hide", &NoVideoNotice::Hide);
}

void NoVideoNotice::Awake() {
    listener_ = AdsManager::noVideo.Add([self = engine::Ref<NoVideoNotice>(this)] {
        if (self)
            self->Show();
    });
}

void NoVideoNotice::OnDestroy() {
    AdsManager::noVideo.Remove(listener_);
}

void NoVideoNotice::Show() {
    if (!notice)
        return;
    notice->SetActive(true);
    // A repeated offer restarts the wait, so an earlier pending Hide cannot cut the new showing
    // short.
    CancelInvoke("Hide");
    Invoke("Hide", kShownSeconds);
}

void NoVideoNotice::Hide() {
    if (notice)
        notice->SetActive(false);
}

}  // namespace game
