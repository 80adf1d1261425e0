/*
 * Lets callers read, set and tween an alpha without knowing what kind of element carries it. The
 * constructor fills at most one of the two references, and the other methods act on whichever is
 * set; with neither, the alpha reads as 0 and changes do nothing.
 */
#include "game/ui/FadeTarget.h"

namespace game {

FadeTarget::FadeTarget(engine::SpriteRenderer* renderer, engine::Image* image, engine::Text* text) {
    if (renderer) {
        renderer_ = renderer;
    } else if (image) {
        graphic_ = image;
    } else {
        // A null text ends up here too and leaves the target empty.
        graphic_ = text;
    }
}

float FadeTarget::alpha() const {
    if (renderer_)
        return renderer_->color().a;
    return graphic_ ? graphic_->color().a : 0.0f;
}

void FadeTarget::SetAlpha(float alpha) const {
    auto set = [alpha](auto& element) {
        // The current colour is read back first so that red, green and blue survive.
        engine::Color c = element.color();
        c.a = alpha;
        element.SetColor(c);
    };
    if (renderer_)
        set(*renderer_);
    if (graphic_)
        set(*graphic_);
}

engine::Tween FadeTarget::Fade(float alpha, float duration) const {
    if (renderer_)
        return engine::Tween::Fade(*renderer_, alpha, duration);
    if (graphic_)
        return engine::Tween::Fade(*graphic_, alpha, duration);
    return {};
}

void FadeTarget::KillTweens() const {
    if (renderer_)
        engine::Tween::Kill(*renderer_);
    if (graphic_)
        engine::Tween::Kill(*graphic_);
}

}  // namespace game
