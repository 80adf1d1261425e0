/*
 * Activation starts a coroutine that shows the image, hides it and finally deactivates its own
 * object, so another activation is needed to flash again.
 */
#include "game/ui/FlashEffect.h"

namespace game {

namespace {

constexpr float kFlashSeconds = 0.1f;

}  // namespace

void FlashEffect::OnEnable() {
    StartCoroutine(Flash());
}

engine::Routine FlashEffect::Flash() {
    if (img)
        img->SetActive(true);
    co_await engine::WaitForSeconds{kFlashSeconds};
    if (img)
        img->SetActive(false);
    co_await engine::WaitForSeconds{kFlashSeconds};
    gameObject().SetActive(false);
}

}  // namespace game
